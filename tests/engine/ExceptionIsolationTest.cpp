// A hook that throws fails alone: the engine logs it (once per message per second) and the frame,
// the object and every other component go on.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "EngineTestSupport.h"

using namespace engine;
using enginetest::EngineTest;
using enginetest::kFrame;
using enginetest::LogCapture;
using enginetest::Recorder;

namespace {

using Lines = std::vector<std::string>;

// Throws from one named hook and notes every hook it reaches.
class Thrower : public Recorder {
public:
    // The hook is matched by its exact name as passed to Run; an unknown name would give a
    // component that never throws.
    Thrower(enginetest::Journal& journal, std::string hook) : Recorder(journal, "thrower"), _hook(std::move(hook)) {}
    void Awake() override { Run("Awake"); }
    void OnEnable() override { Run("OnEnable"); }
    void Start() override { Run("Start"); }
    void FixedUpdate() override { Run("FixedUpdate"); }
    void Update() override { Run("Update"); }
    void LateUpdate() override { Run("LateUpdate"); }
    void OnDisable() override { Run("OnDisable"); }
    void OnDestroy() override { Run("OnDestroy"); }

private:
    void Run(const char* hook) {
        // Noted before the throw, so the journal counts a failing hook like one that returns
        // normally.
        Note(hook);
        if (_hook == hook) throw std::runtime_error("boom in " + _hook);
    }
    std::string _hook;
};

class FailingHook : public EngineTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FailingHook, FailsAloneAndIsLoggedOnce) {
    const std::string hook = GetParam();
    LogCapture log;
    GameObject* victim = GameObject::Create("victim");
    victim->AddComponent<Thrower>(journal, hook);
    victim->AddComponent<Recorder>(journal, "sameObject");
    GameObject::Create("bystander")->AddComponent<Recorder>(journal, "otherObject");
    // Three frames make 0.05 s, enough for two fixed steps of 0.02 s.
    Frames(3);
    // Turning the object off and on adds an OnDisable and a second OnEnable, but no second Awake
    // or Start. Destroying it then adds the last OnDisable and the OnDestroy, and the victim gets
    // no update from the fourth frame.
    victim->SetActive(false);
    victim->SetActive(true);
    Destroy(victim);
    Runtime::Step(kFrame);

    // The four frames last less than a second, so a hook that throws three times, such as Update,
    // still leaves one entry. The entry names the type, the hook, the object and the exception's
    // text.
    EXPECT_EQ(log.CountContaining("Thrower." + hook + " on victim: boom in " + hook), 1);
    EXPECT_EQ(log.WarningCount(), 1);
    // The failing component keeps all its other hooks, and so do its neighbours.
    for (const std::string label : {"thrower", "sameObject"}) {
        EXPECT_EQ(journal.Count(label + ".Awake"), 1) << label;
        EXPECT_EQ(journal.Count(label + ".OnEnable"), 2) << label;
        EXPECT_EQ(journal.Count(label + ".Start"), 1) << label;
        EXPECT_EQ(journal.Count(label + ".FixedUpdate"), 2) << label;
        EXPECT_EQ(journal.Count(label + ".Update"), 3) << label;
        EXPECT_EQ(journal.Count(label + ".LateUpdate"), 3) << label;
        EXPECT_EQ(journal.Count(label + ".OnDisable"), 2) << label;
        EXPECT_EQ(journal.Count(label + ".OnDestroy"), 1) << label;
    }
    EXPECT_EQ(journal.Count("otherObject.Update"), 4);
}

INSTANTIATE_TEST_SUITE_P(EveryHook, FailingHook,
                         ::testing::Values("Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate",
                                           "OnDisable", "OnDestroy"));

class AlwaysFailing : public Component {
public:
    void Update() override { throw std::runtime_error("state missing"); }
};

TEST_F(EngineTest, TheSameFailureIsLoggedAtMostOncePerSecond) {
    LogCapture log;
    GameObject::Create("machine")->AddComponent<AlwaysFailing>();
    // Created after the failing object, so its count shows that updates go on past the exception:
    // 60 + 1 + 59 + 1 = 121 frames.
    auto* counter = GameObject::Create("after")->AddComponent<Recorder>(journal, "after");
    const std::string message = "AlwaysFailing.Update on machine: state missing";
    Frames(60); // frames 1..60: the first failure is logged, the next 59 fall within its second
    EXPECT_EQ(log.CountContaining(message), 1);
    Frames(1); // frame 61 is a full second after frame 1
    EXPECT_EQ(log.CountContaining(message), 2);
    // Frames 62 to 120 lie within the second that began with the entry of frame 61; frame 121
    // opens the next.
    Frames(59);
    EXPECT_EQ(log.CountContaining(message), 2);
    Frames(1);
    EXPECT_EQ(log.CountContaining(message), 3);
    EXPECT_EQ(journal.Count("after.Update"), 121);
    ASSERT_NE(counter, nullptr);
}

TEST_F(EngineTest, TheOncePerSecondLimitUsesRealTime) {
    LogCapture log;
    // Scaled time stands still here, so a limit measured in it would let only the first failure
    // through; by real time frame 61 logs again.
    Time::timeScale = 0;
    GameObject::Create("machine")->AddComponent<AlwaysFailing>();
    Frames(61);
    EXPECT_EQ(log.CountContaining("state missing"), 2);
}

TEST_F(EngineTest, DifferentFailuresAreLoggedSeparately) {
    LogCapture log;
    GameObject::Create("first")->AddComponent<AlwaysFailing>();
    GameObject::Create("second")->AddComponent<AlwaysFailing>();
    Frames(5);
    EXPECT_EQ(log.CountContaining("AlwaysFailing.Update on first: state missing"), 1);
    EXPECT_EQ(log.CountContaining("AlwaysFailing.Update on second: state missing"), 1);
    EXPECT_EQ(log.WarningCount(), 2);
}

TEST_F(EngineTest, AFailureWithAChangingMessageIsLoggedEachTime) {
    LogCapture log;
    GameObject::Create("counter")->AddComponent<enginetest::Scripted>(enginetest::Scripted::Hooks{
        .update = [](enginetest::Scripted&) { throw std::runtime_error("frame " + std::to_string(Time::frameCount)); }});
    Frames(3);
    EXPECT_EQ(log.CountContaining("frame "), 3);
}

TEST_F(EngineTest, ManyDistinctFailuresDoNotUnthrottleRecentOnes) {
    LogCapture log;
    constexpr int kDistinct = 300; // more than the record keeps before pruning
    for (int i = 0; i < kDistinct; ++i)
        GameObject::Create("thrower " + std::to_string(i))->AddComponent<AlwaysFailing>();
    Frames(30);
    // Each object has thrown 30 times within half a second. If pruning dropped records still
    // inside their second, some objects would log again and the total would pass 300.
    EXPECT_EQ(log.WarningCount(), kDistinct);
    EXPECT_EQ(log.CountContaining("on thrower 0:"), 1);
    EXPECT_EQ(log.CountContaining("on thrower 299:"), 1);
    // Only the last of these, frame 61, is a full second after frame 1; it brings the total to
    // 600.
    Frames(31); // a second after the first failures: each logged once more
    EXPECT_EQ(log.WarningCount(), 2 * kDistinct);
}

TEST_F(EngineTest, AnythingThrownIsCaught) {
    LogCapture log;
    // An int carries no message, so the entry falls back to a fixed text, which is limited like
    // any other: two throws, one entry.
    GameObject::Create("odd")->AddComponent<enginetest::Scripted>(
        enginetest::Scripted::Hooks{.update = [](enginetest::Scripted&) { throw 42; }});
    Frames(2);
    EXPECT_EQ(log.CountContaining("Scripted.Update on odd: unknown error"), 1);
}

TEST_F(EngineTest, ResetForgetsWhatWasLogged) {
    LogCapture log;
    GameObject::Create("machine")->AddComponent<AlwaysFailing>();
    Frames(1);
    // The second machine fails with the same text well within a second, so a record kept across
    // Reset would suppress it. The count of 2 also shows that the log sink stays in place.
    Runtime::Reset();
    SceneManager::CreateScene("Again");
    GameObject::Create("machine")->AddComponent<AlwaysFailing>();
    Frames(1);
    EXPECT_EQ(log.CountContaining("state missing"), 2);
}

TEST_F(EngineTest, ASceneThatFailsToBuildIsLoggedAndTheFrameLoopGoesOn) {
    LogCapture log;
    SceneManager::RegisterScene("Broken", 3, [](Scene&) {
        // The builder fails with an object already made, so the load breaks off halfway rather
        // than before it begins.
        GameObject::Create("half built");
        throw std::runtime_error("missing data file");
    });
    SceneManager::LoadScene("Broken");
    EXPECT_NO_THROW(Runtime::Step(kFrame));
    EXPECT_EQ(log.CountContaining("Broken"), 1);
    EXPECT_EQ(log.CountContaining("missing data file"), 1);
    const auto operation = SceneManager::LoadSceneAsync("Broken");
    EXPECT_NO_THROW(Frames(2));
    EXPECT_FALSE(operation->isDone); // a failed load is not reported as done
    EXPECT_NO_THROW(Frames(2));
    // TearDown only calls Runtime::Reset, so the test drops its own registration.
    SceneManager::ClearRegistry();
}

} // namespace
