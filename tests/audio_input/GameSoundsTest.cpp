// The synthesised sounds of the game.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/synth/BufferOps.h"
#include "game/sounds/GameSounds.h"

using engine::AudioClip;
using engine::synth::Peak;
using engine::synth::Rms;

namespace {

// Measures the game's generated sounds as sample data, without playing them. A table gives each
// clip's allowed length and whether it loops, and two parameterised tests run over every row,
// checking level, length and the ends of the clip. The remaining tests cover lookup by id, name
// and penalty sound, repeatable synthesis, the character of single effects, and a second set of
// clips that has lengths but no samples.
struct Expected {
    const char* name;
    float minSeconds, maxSeconds;
    bool loops; // a loop must run into its own start without a click
};

// The names serve both for the lookup in GameSounds and as test name suffixes, so they must match
// the clips' names exactly and contain only letters and digits.
const Expected kExpected[] = {
    {"MenuMusic", 4.0f, 16.0f, true},       {"MatchAmbience", 4.0f, 16.0f, true},
    {"Goal", 2.5f, 8.0f, false},            {"Kick", 0.08f, 0.5f, false},
    {"ButtonClick", 0.01f, 0.15f, false},   {"Whistle", 0.3f, 1.5f, false},
    {"PenaltyKick", 0.08f, 0.5f, false},    {"PenaltyGoalCheer", 1.5f, 6.0f, false},
    {"PenaltyMissGroan", 1.0f, 4.0f, false}, {"PenaltyWhistle", 0.15f, 1.0f, false},
};

const GameSounds& Sounds() { return GameSounds::Shared(); }

class EverySound : public ::testing::TestWithParam<Expected> {};

TEST_P(EverySound, IsAudibleBoundedAndOfASensibleLength) {
    const Expected& e = GetParam();
    const auto clip = Sounds().ByName(e.name);
    ASSERT_NE(clip, nullptr) << e.name;
    EXPECT_EQ(clip->frequency(), 44100);
    EXPECT_GE(clip->length(), e.minSeconds);
    EXPECT_LE(clip->length(), e.maxSeconds);
    const auto& data = clip->data();
    for (float s : data) ASSERT_TRUE(std::isfinite(s) && s >= -1.0f && s <= 1.0f);
    // Peak guards against a clip that is too faint or at full scale, while Rms catches one that
    // has a single loud spike and is otherwise nearly silent.
    EXPECT_GT(Peak(data), 0.3f);
    EXPECT_LT(Peak(data), 0.99f) << "headroom: nothing is pinned at full scale";
    EXPECT_GT(Rms(data), 0.02f);
}

TEST_P(EverySound, OneShotsEndInSilenceAndLoopsJoinSmoothly) {
    const Expected& e = GetParam();
    const auto& data = Sounds().ByName(e.name)->data();
    // This has to be an assert, since front and back below need a clip that isn't empty.
    ASSERT_GT(data.size(), 100u);
    if (e.loops) {
        // The jump across the seam is no bigger than the music's ordinary sample-to-sample steps.
        float largestStep = 0.0f;
        for (std::size_t i = 1; i < data.size(); ++i) largestStep = std::max(largestStep, std::fabs(data[i] - data[i - 1]));
        EXPECT_LE(std::fabs(data.front() - data.back()), largestStep);
    } else {
        EXPECT_LT(std::fabs(data.back()), 0.01f) << "no click at the end";
        EXPECT_LT(std::fabs(data.front()), 0.05f) << "no click at the start";
    }
}

INSTANTIATE_TEST_SUITE_P(GameSounds, EverySound, ::testing::ValuesIn(kExpected),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameSounds, IdsOneToSixAndThePenaltyClips) {
    const char* byId[] = {"MenuMusic", "MatchAmbience", "Goal", "Kick", "ButtonClick", "Whistle"};
    for (int id = 1; id <= 6; ++id) {
        ASSERT_NE(Sounds().ForId(id), nullptr) << id;
        // Ids start at 1 and the array at 0, so id 3 is compared with byId[2], "Goal". Ids 0 and
        // 7, just outside the range, and an unknown name must all give null.
        EXPECT_EQ(Sounds().ForId(id)->name(), byId[id - 1]);
    }
    EXPECT_EQ(Sounds().ForId(0), nullptr);
    EXPECT_EQ(Sounds().ForId(7), nullptr);
    EXPECT_EQ(Sounds().ByName("Applause"), nullptr);
    EXPECT_EQ(Sounds().ForPenalty(PenaltySound::Kick)->name(), "PenaltyKick");
    EXPECT_EQ(Sounds().ForPenalty(PenaltySound::GoalCheer)->name(), "PenaltyGoalCheer");
    EXPECT_EQ(Sounds().ForPenalty(PenaltySound::MissGroan)->name(), "PenaltyMissGroan");
    EXPECT_EQ(Sounds().ForPenalty(PenaltySound::Whistle)->name(), "PenaltyWhistle");
    EXPECT_EQ(&GameSounds::Shared(), &Sounds());
}

// A second set is synthesised from scratch. Its clips must be different objects, which rules out
// comparing the shared ones with themselves, yet hold exactly the same samples.
TEST(GameSounds, SynthesisIsDeterministic) {
    const GameSounds again;
    for (std::size_t i = 0; i < again.all().size(); ++i) {
        EXPECT_NE(again.all()[i], Sounds().all()[i]);
        EXPECT_EQ(again.all()[i]->data(), Sounds().all()[i]->data()) << again.all()[i]->name();
    }
}

// Only the highest sample of each clip is compared here, not the average loudness.
TEST(GameSounds, AmbienceSitsUnderTheEffects) {
    EXPECT_LT(Peak(Sounds().ForId(GameSounds::kMatchAmbience)->data()),
              Peak(Sounds().ForId(GameSounds::kGoal)->data()));
    EXPECT_LT(Peak(Sounds().ForId(GameSounds::kMatchAmbience)->data()),
              Peak(Sounds().ForId(GameSounds::kWhistle)->data()));
}

// The whistle's energy sits in its two tones around 2.6-3.1 kHz: a 1 kHz high-pass barely touches it.
TEST(GameSounds, WhistleIsHighPitched) {
    const auto& data = Sounds().ForId(GameSounds::kWhistle)->data();
    int crossings = 0;
    // Counts the changes of sign between neighbouring samples. A tone crosses zero twice in each
    // cycle, so the limits below are doubled: 2400 to 3600 Hz means 4800 to 7200 crossings a
    // second.
    for (std::size_t i = 1; i < data.size(); ++i) crossings += (data[i - 1] < 0.0f) != (data[i] < 0.0f) ? 1 : 0;
    const float crossingsPerSecond = static_cast<float>(crossings) / Sounds().ForId(GameSounds::kWhistle)->length();
    EXPECT_GT(crossingsPerSecond, 2.0f * 2400.0f);
    EXPECT_LT(crossingsPerSecond, 2.0f * 3600.0f);
}

TEST(GameSounds, KickIsLowAndShort) {
    const auto& data = Sounds().ForId(GameSounds::kKick)->data();
    // Most of its energy is in the first tenth of a second.
    const std::size_t tenth = 4410;
    // The sums are kept in double, so that thousands of small squares add up without noticeable
    // rounding.
    double early = 0.0, total = 0.0;
    for (std::size_t i = 0; i < data.size(); ++i) {
        total += data[i] * data[i];
        // The first 4410 samples are a tenth of a second at 44100. A kick may be as short as 0.08
        // seconds, and then all its energy counts as early and the ratio is 1.
        if (i < tenth) early += data[i] * data[i];
    }
    EXPECT_GT(early / total, 0.8);
}

} // namespace

namespace {

// A simulated match plays the silent set; its clips must last exactly as long as the real ones, or a
// match waiting on a whistle would play differently unheard.
TEST(GameSounds, TheSilentSetLastsAsLongAsTheRealOneAndHoldsNoSamples) {
    const GameSounds silent{GameSounds::SilentClips{}};
    // Clips are paired by index, so both sets must hold them in the same order; the name check
    // shows at once if they don't.
    for (std::size_t i = 0; i < Sounds().all().size(); ++i) {
        const AudioClip& real = *Sounds().all()[i];
        const AudioClip& quiet = *silent.all()[i];
        SCOPED_TRACE(real.name());
        EXPECT_EQ(quiet.name(), real.name());
        // The silent clip reports the real sample count although its data is empty, so code that
        // needs the length must ask for samples() or the length and not measure the data.
        EXPECT_EQ(quiet.samples(), real.samples());
        EXPECT_EQ(quiet.frequency(), real.frequency());
        EXPECT_EQ(quiet.lengthSeconds(), real.lengthSeconds());
        EXPECT_TRUE(quiet.data().empty());
    }
}

} // namespace
