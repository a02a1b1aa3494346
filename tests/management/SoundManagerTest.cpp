/*
 * Checks how the sound manager turns a table of records into audio sources on its own object and
 * then drives them by id. A source's volume is its record's volume times the slider for its type,
 * and the sound switch works through the mute flag. Tests use small tables built by Record, apart
 * from the one that loads the game's sounds.json. The engine runtime is shared by the whole
 * process, so it is reset around each test. The last test stands outside the fixture because its
 * manager must be added to an inactive object.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/data/AudioSourceComponentDto.h"
#include "game/data/files/DataFolder.h"
#include "game/data/files/TableLoaders.h"
#include "match/management/SoundManager.h"

namespace {

// The defaults give a clip that neither loops nor plays on awake, so a test spells out only what
// it depends on. The volume is the level before a slider is applied.
std::shared_ptr<AudioSourceComponentDto> Record(int id, SoundTypeEnum type, float volume, const char* clip = "Kick",
                                                bool loop = false, bool playOnAwake = false) {
    auto record = std::make_shared<AudioSourceComponentDto>();
    record->SetId(id);
    record->SetSoundype(type);
    record->SetVolume(volume);
    record->SetAudioClip(clip);
    record->SetCanLoop(loop);
    record->SetCanPlayOnAwake(playOnAwake);
    return record;
}

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset comes first so that the scene and the manager start without leftovers from an
        // earlier test.
        engine::Runtime::Reset();
        engine::SceneManager::CreateScene("Sound");
        sound = engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
    }
    void TearDown() override { engine::Runtime::Reset(); }

    // Drops the found flag and gives null for an unknown id, so a test that uses the result
    // directly must have registered that id.
    engine::AudioSource* Source(int id) const { return sound->GetAudioSource(id).second; }

    SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, TheGamesSoundTableGivesOneSourcePerIdWithItsClip) {
    sound->SetAudioSourceComponents(
        datafile::LoadSoundSourceTable(DefaultDataFolder() / "sounds.json", "sounds.json"));
    for (int id = 1; id <= 6; ++id) {
        SCOPED_TRACE(id);
        auto [found, source] = sound->GetAudioSource(id);
        // Fatal checks, because the lines below dereference the source; the trace adds the id to a
        // failure message.
        ASSERT_TRUE(found);
        ASSERT_NE(source, nullptr);
        EXPECT_NE(source->clip(), nullptr);
        // The sources are components of the manager's own game object, not of separate ones.
        EXPECT_EQ(&source->gameObject(), &sound->gameObject());
        EXPECT_FALSE(source->isPlaying());
    }
    // The music loops; the effects do not.
    EXPECT_TRUE(Source(1)->loop());
    EXPECT_FALSE(Source(SoundManager::StoppageSoundId)->loop());
    // One frame gives anything due to start with the scene its turn before the second check.
    engine::Runtime::Step(1.0f / 60.0f);
    EXPECT_FALSE(Source(1)->isPlaying()); // nothing plays on start
}

TEST_F(SoundManagerTest, SourcesFollowTheRecordsAndTheSliders) {
    sound->SetAudioSourceComponents({Record(1, SoundTypeEnum::Music, 0.6f, "MenuMusic", true, true),
                                     Record(4, SoundTypeEnum::Sfx, 0.8f)});
    // Before Init the sliders have no effect: each source has its record's volume.
    EXPECT_FLOAT_EQ(Source(1)->volume(), 0.6f);
    EXPECT_TRUE(Source(1)->playOnAwake());
    EXPECT_FLOAT_EQ(Source(4)->volume(), 0.8f);

    sound->Init(true, 0.0f, 0.5f);
    EXPECT_FLOAT_EQ(sound->MusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(sound->SoundVolume(), 0.5f);
    // Music at 0 is silent whatever its record says; effects keep their balance.
    EXPECT_FLOAT_EQ(Source(1)->volume(), 0.0f);
    // 0.8 from the record times the 0.5 slider.
    EXPECT_FLOAT_EQ(Source(4)->volume(), 0.4f);

    // Going back to full sliders must bring back 0.6 and 0.8. That works only if the product is
    // taken from the record each time; scaling the source's present volume could not recover the
    // music from 0.
    sound->Init(true, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(Source(1)->volume(), 0.6f);
    EXPECT_FLOAT_EQ(Source(4)->volume(), 0.8f);
}

TEST_F(SoundManagerTest, SwitchingSoundOffMutesEverySource) {
    sound->SetAudioSourceComponents({Record(2, SoundTypeEnum::Music, 0.5f), Record(3, SoundTypeEnum::Sfx, 1.0f)});
    sound->Init(false, 1.0f, 1.0f);
    EXPECT_FALSE(sound->IsSoundEnabled());
    EXPECT_TRUE(Source(2)->mute());
    EXPECT_TRUE(Source(3)->mute());
    // The switch reaches sources that already exist, with no new Init or table.
    sound->SetIsSoundEnabled(true);
    EXPECT_FALSE(Source(2)->mute());
    EXPECT_FALSE(Source(3)->mute());
}

TEST_F(SoundManagerTest, PlayAndStopById) {
    sound->SetAudioSourceComponents({Record(5, SoundTypeEnum::Sfx, 0.7f, "ButtonClick")});
    sound->PlayAudioClip(5);
    EXPECT_TRUE(Source(5)->isPlaying());
    sound->StopAudioClip(5);
    EXPECT_FALSE(Source(5)->isPlaying());
}

TEST_F(SoundManagerTest, PlayIfIdleLeavesAPlayingSourceAlone) {
    sound->SetAudioSourceComponents({Record(6, SoundTypeEnum::Sfx, 0.9f, "Whistle")});
    // A static call that finds the manager by itself, so it acts on the one the fixture created.
    SoundManager::PlayIfIdle(6);
    ASSERT_TRUE(Source(6)->isPlaying());
    // Moves the playhead off the start, so that a restart would show as a time of 0.
    Source(6)->SetTime(0.25f);
    SoundManager::PlayIfIdle(6);
    EXPECT_FLOAT_EQ(Source(6)->time(), 0.25f); // not restarted
    SoundManager::PlayIfIdle(99);              // no such source: nothing happens
}

TEST_F(SoundManagerTest, UnknownIdsAreReported) {
    // A lookup reports a missing id through its result, while playing or stopping one throws.
    EXPECT_EQ(sound->GetAudioSource(9), std::make_pair(false, static_cast<engine::AudioSource*>(nullptr)));
    // Pointers to both methods run through the same check, since the two must fail with the same
    // text. An exception of another type is not caught here and fails the test.
    for (auto call : {&SoundManager::PlayAudioClip, &SoundManager::StopAudioClip}) {
        try {
            (sound->*call)(9);
            ADD_FAILURE() << "no error for a missing source";
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "Audio source with id 9 couldn't be found");
        }
    }
}

TEST_F(SoundManagerTest, TwoRecordsWithOneIdAreRefused) {
    try {
        // Records are taken in order, so the exception comes after the first one has been added: a
        // refused table is left partly applied, not rolled back.
        sound->SetAudioSourceComponents({Record(3, SoundTypeEnum::Sfx, 1.0f), Record(3, SoundTypeEnum::Sfx, 0.5f)});
        ADD_FAILURE() << "no error for a duplicate id";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "An item with the same key has already been added. Key: 3");
    }
    // The first one stays usable.
    EXPECT_TRUE(sound->GetAudioSource(3).first);
}

TEST_F(SoundManagerTest, AnUnknownClipGivesASilentSourceAndOneWarning) {
    std::vector<std::string> warnings;
    // The sink captures a local vector by reference, so it must be replaced before this function
    // ends.
    auto previous = engine::Debug::SetSink([&](engine::LogKind kind, const std::string& message) {
        if (kind == engine::LogKind::Warning) warnings.push_back(message);
    });
    sound->SetAudioSourceComponents({Record(7, SoundTypeEnum::Sfx, 1.0f, "NoSuchClip")});
    // Restored ahead of the ASSERT below, which returns at once on failure and would leave the
    // sink pointing at a dead vector.
    engine::Debug::SetSink(previous);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("NoSuchClip"), std::string::npos);
    EXPECT_EQ(Source(7)->clip(), nullptr);
    sound->PlayAudioClip(7); // plays nothing, fails nothing
}

TEST(SoundManagerSceneTest, ATableSetBeforeTheManagerWakesIsUsedOnWaking) {
    engine::Runtime::Reset();
    engine::SceneManager::CreateScene("Sound");
    engine::GameObject* object = engine::GameObject::Create("Sound");
    // Inactive before the component is added, which holds back the manager's waking. The table is
    // then written straight to the field, and no source exists until activation builds them from
    // it.
    object->SetActive(false);
    SoundManager* sound = object->AddComponent<SoundManager>();
    sound->audioSourceComponents = {Record(4, SoundTypeEnum::Sfx, 0.8f)};
    EXPECT_FALSE(sound->GetAudioSource(4).first);
    object->SetActive(true);
    EXPECT_TRUE(sound->GetAudioSource(4).first);
    engine::Runtime::Reset();
}

} // namespace
