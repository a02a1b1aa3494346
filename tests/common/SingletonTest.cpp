/*
 * Checks the rule that one object of a singleton type lives at a time, for two separate singleton
 * templates. Each test starts from a reset runtime and collects logged warnings, then creates
 * objects directly or through scene builders and asks for the instance. The checks cover which
 * object wins, when the loser goes, and how the cached instance follows destruction, scene changes
 * and hidden objects. Destruction of a duplicate is deferred, so tests that look for its absence
 * step one frame first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/PenaltySingleton.h"
#include "common/Singleton.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

using engine::GameObject;
using engine::Ref;
using engine::Runtime;
using engine::SceneManager;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A match singleton that, like the real managers, does work of its own after the base's Awake.
class Referee : public Singleton<Referee> {
public:
    int awakeCalls = 0;

protected:
    void Awake() override {
        // The base runs first, so it has already decided about duplicates when the count goes up.
        // The count rises for a rejected object too, once the base call returns.
        Singleton<Referee>::Awake();
        ++awakeCalls;
    }
};

// Has no behaviour of its own; it stands for an unrelated component that shares an object with a
// duplicate.
class Marker : public engine::Component {};

// The tests compare the whole text, so its spelling and line break must match the logged message
// exactly.
std::string DuplicateWarning(const std::string& objectName) {
    return "Attempted to spawn more then one singleton object. destroying new instance of " + objectName +
           " (GameObject)\nIf you would like more than one instance, ensure that the class you have written "
           "does not Inherit from a Singleton class.";
}

// The pointer is only good while the object lives. Tests create a scene first or call this from
// inside a scene builder.
Referee* SpawnReferee(const std::string& name) { return GameObject::Create(name)->AddComponent<Referee>(); }

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears what an earlier test left behind, before this test's sink starts to listen.
        Runtime::Reset();
        // The sink captures this fixture, so it must be taken out before the fixture goes. Only
        // warnings are kept; other kinds of message are dropped, not passed on to the old sink.
        _previousSink = engine::Debug::SetSink([this](engine::LogKind kind, const std::string& text) {
            if (kind == engine::LogKind::Warning) warnings.push_back(text);
        });
    }
    void TearDown() override {
        // Reset comes before the old sink returns, so anything logged during the clean-up still
        // reaches this fixture and not the next listener.
        Runtime::Reset();
        engine::Debug::SetSink(_previousSink);
    }

    std::vector<std::string> warnings;

private:
    engine::Debug::Sink _previousSink;
};

TEST_F(SingletonTest, SecondObjectWarnsOnceAndIsDestroyedWithItsWholeObjectAtEndOfFrame) {
    SceneManager::CreateScene("Test");
    Referee* first = SpawnReferee("First");

    GameObject* second = GameObject::Create("Second");
    // Raw pointers would dangle after the destruction, while these references can still be tested
    // and then read as false.
    Ref<GameObject> secondObject = second;
    Ref<Marker> otherComponent = second->AddComponent<Marker>();
    Ref<GameObject> child = GameObject::Create("Child", &second->transform());
    // Added last, so the marker and the child already exist when the duplicate is found. The
    // warning is expected at once, before any frame has run.
    second->AddComponent<Referee>();

    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], DuplicateWarning("Second"));
    EXPECT_EQ(Referee::Instance(), first);
    EXPECT_TRUE(secondObject) << "destruction waits for the end of the frame";

    Runtime::Step(kFrame);

    EXPECT_FALSE(secondObject);
    EXPECT_FALSE(otherComponent);
    EXPECT_FALSE(child);
    EXPECT_EQ(Referee::Instance(), first);
    EXPECT_EQ(first->awakeCalls, 1);
    // Still one: neither the end of the frame nor the later call to Instance may warn again.
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(SingletonTest, InSceneBuiltWithTwoTheFirstFoundStays) {
    SceneManager::RegisterScene("SingletonTwoReferees", -1, [](engine::Scene&) {
        SpawnReferee("Earlier");
        SpawnReferee("Later");
    });
    SceneManager::LoadSceneNow("SingletonTwoReferees");
    // The later referee goes at the end of the frame, so without this step the search below could
    // still find two.
    Runtime::Step(kFrame);

    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], DuplicateWarning("Later"));
    const std::vector<Referee*> remaining = GameObject::FindObjectsOfType<Referee>();
    ASSERT_EQ(remaining.size(), 1u);
    EXPECT_EQ(remaining[0]->gameObject().name, "Earlier");
    EXPECT_EQ(Referee::Instance(), remaining[0]);
}

TEST_F(SingletonTest, InstanceIsEmptyWithoutAnObjectAndFindsOneCreatedLater) {
    SceneManager::CreateScene("Test");
    // Asking too early must do no harm: the empty answer may not be remembered, or the object
    // created next would stay unseen.
    EXPECT_EQ(Referee::Instance(), nullptr);

    Referee* late = SpawnReferee("Late");
    EXPECT_EQ(Referee::Instance(), late);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(SingletonTest, SearchesAgainOnceTheCachedObjectIsDestroyed) {
    SceneManager::CreateScene("Test");
    Referee* first = SpawnReferee("First");
    // Puts the first object in the cache, so that the destruction below leaves a stale entry to
    // notice.
    ASSERT_EQ(Referee::Instance(), first);

    // Takes effect without a frame step, so the next line can expect null right away. The pointer
    // in first must not be used after this.
    engine::DestroyImmediate(&first->gameObject());
    EXPECT_EQ(Referee::Instance(), nullptr);

    Referee* replacement = SpawnReferee("Replacement");
    EXPECT_EQ(Referee::Instance(), replacement);
    EXPECT_TRUE(warnings.empty()) << "a replacement for a destroyed singleton is not a duplicate";
}

TEST_F(SingletonTest, SceneChangeHandsOverToTheNewScenesObject) {
    SceneManager::RegisterScene("SingletonHome", -1, [](engine::Scene&) { SpawnReferee("HomeReferee"); });
    SceneManager::RegisterScene("SingletonAway", -1, [](engine::Scene&) { SpawnReferee("AwayReferee"); });

    SceneManager::LoadSceneNow("SingletonHome");
    ASSERT_NE(Referee::Instance(), nullptr);
    EXPECT_EQ(Referee::Instance()->gameObject().name, "HomeReferee");

    // No frame step follows, so the old scene's referee must already have given way when the new
    // one wakes; otherwise the new one would be reported as a duplicate.
    SceneManager::LoadSceneNow("SingletonAway");
    ASSERT_NE(Referee::Instance(), nullptr);
    EXPECT_EQ(Referee::Instance()->gameObject().name, "AwayReferee");
    EXPECT_EQ(Referee::Instance()->awakeCalls, 1);
    EXPECT_TRUE(warnings.empty());
}

namespace matchside {
class GameManager : public Singleton<GameManager> {};
} // namespace matchside
namespace penaltyside {
// Shares its plain name with the class above but has another namespace and another base template.
class GameManager : public penalty::Singleton<GameManager> {};
} // namespace penaltyside

TEST_F(SingletonTest, SameNamedManagersOfBothCopiesLiveSideBySide) {
    SceneManager::CreateScene("Test");
    auto* matchManager = GameObject::Create("MatchGameManager")->AddComponent<matchside::GameManager>();
    auto* penaltyManager = GameObject::Create("PenaltyGameManager")->AddComponent<penaltyside::GameManager>();
    // Gives a wrongly rejected manager the time to be destroyed, so the checks below would notice
    // it.
    Runtime::Step(kFrame);

    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(matchside::GameManager::Instance(), matchManager);
    EXPECT_EQ(penaltyside::GameManager::Instance(), penaltyManager);
}

TEST_F(SingletonTest, TheTwoCopiesCacheSeparatelyForOneType) {
    SceneManager::CreateScene("Test");
    Referee* referee = SpawnReferee("Referee");
    // Fills this template's cache while the object is active; the other template has not been
    // asked yet.
    ASSERT_EQ(Singleton<Referee>::Instance(), referee);

    // A hidden object is no longer found by a search, but a cache that already holds it keeps it.
    referee->gameObject().SetActive(false);
    EXPECT_EQ(penalty::Singleton<Referee>::Instance(), nullptr);
    EXPECT_EQ(Singleton<Referee>::Instance(), referee);

    referee->gameObject().SetActive(true);
    // The earlier null was not kept: the search runs again and finds the object now that it is
    // active.
    EXPECT_EQ(penalty::Singleton<Referee>::Instance(), referee);
}

} // namespace
