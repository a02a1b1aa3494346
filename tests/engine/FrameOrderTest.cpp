// The order of hooks within a frame, which the game relies on.
#include <gtest/gtest.h>

#include <limits>

#include "EngineTestSupport.h"

using namespace engine;
using enginetest::EngineTest;
using enginetest::Journal;
using enginetest::kFrame;
using enginetest::Recorder;

namespace {

using Lines = std::vector<std::string>;

// Records the engine phases a service sees, beside the component hooks.
class PhaseRecorder : public EngineSystem {
public:
    // Registers itself for its whole lifetime. The engine is handed a plain pointer, so the
    // destructor has to take it back before the object goes.
    explicit PhaseRecorder(Journal& journal) : _journal(journal) { Runtime::AddSystem(this); }
    ~PhaseRecorder() override { Runtime::RemoveSystem(this); }
    void SampleInput() override { _journal.Add("input"); }
    void PhysicsStep(float) override { _journal.Add("physics"); }
    void Animate(float) override { _journal.Add("animate"); }
    void Render() override { _journal.Add("render"); }
    void EndFrame() override { _journal.Add("end"); }

private:
    Journal& _journal;
};

// Notes each frame's routine resume too.
class RoutineRecorder : public Recorder {
public:
    using Recorder::Recorder;
    void Start() override {
        Recorder::Start();
        StartCoroutine(Loop());
    }

private:
    Routine Loop() {
        for (;;) {
            // The wait comes before the note, so a line stands for a resume and not for the
            // routine's first run up to the wait.
            co_await NextFrame{};
            Note("routine");
        }
    }
};

using FrameOrder = EngineTest;

TEST_F(FrameOrder, AwakeAndOnEnableRunAtCreationStartBeforeTheFirstUpdate) {
    GameObject* object = GameObject::Create("object");
    object->AddComponent<Recorder>(journal, "a");
    EXPECT_EQ(journal.lines, (Lines{"a.Awake", "a.OnEnable"}));
    journal.Clear();
    Runtime::Step(kFrame); // 1/60 s: too short for a fixed step
    EXPECT_EQ(journal.lines, (Lines{"a.Start", "a.Update", "a.LateUpdate"}));
    journal.Clear();
    // Two frames bank 0.0333 s, so one fixed step of 0.02 s falls due and 0.0133 s stays banked.
    Runtime::Step(kFrame);
    EXPECT_EQ(journal.lines, (Lines{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(FrameOrder, EveryPhaseRunsInTheFrameOrder) {
    PhaseRecorder phases(journal);
    GameObject::Create("object")->AddComponent<RoutineRecorder>(journal, "a");
    Runtime::Step(kFrame);
    journal.Clear();
    Runtime::Step(kFrame);
    EXPECT_EQ(journal.lines, (Lines{"input", "a.FixedUpdate", "physics", "a.Update", "a.routine", "animate",
                                    "a.LateUpdate", "render", "end"}));
}

TEST_F(FrameOrder, EachFixedStepRunsFixedUpdateThenPhysics) {
    PhaseRecorder phases(journal);
    GameObject::Create("object")->AddComponent<Recorder>(journal, "a");
    Runtime::Step(kFrame);
    journal.Clear();
    Runtime::Step(0.05f); // 0.0667 s banked: three steps
    // Three steps use 0.06 s and leave 0.0067 s. FixedUpdate and physics alternate, so each
    // simulation step directly follows the FixedUpdate it belongs to.
    EXPECT_EQ(journal.lines, (Lines{"input", "a.FixedUpdate", "physics", "a.FixedUpdate", "physics", "a.FixedUpdate",
                                    "physics", "a.Update", "animate", "a.LateUpdate", "render", "end"}));
}

// A held world: frames only sample input, draw and end, while no time passes for anything in it; let
// go, it carries on exactly where it stood (the routine's wait and the fixed-step bank included).
TEST_F(FrameOrder, AHeldWorldOnlySamplesInputDrawsAndEndsAndGoesOnWhereItStood) {
    PhaseRecorder phases(journal);
    GameObject::Create("object")->AddComponent<RoutineRecorder>(journal, "a");
    Runtime::Step(kFrame);
    Runtime::Step(0.01f); // a fixed step of 0.02 s taken, 0.0067 s banked
    const double gameTime = Time::timeAsDouble;
    const double realTime = Time::unscaledTimeAsDouble;
    const int frame = Time::frameCount;
    journal.Clear();

    Runtime::SetWorldHeld(true);
    Runtime::Step(kFrame);
    Runtime::Step(0.05f);
    EXPECT_EQ(journal.lines, (Lines{"input", "render", "end", "input", "render", "end"}));
    EXPECT_EQ(Time::timeAsDouble, gameTime);
    EXPECT_EQ(Time::deltaTime, 0.0f);
    EXPECT_NEAR(Time::unscaledTimeAsDouble - realTime, kFrame + 0.05, 1e-6) << "real time still runs";
    EXPECT_EQ(Time::frameCount, frame + 2);

    Runtime::SetWorldHeld(false);
    journal.Clear();
    // 0.0067 s + 0.015 s = 0.0217 s, one step. The new frame alone would give none, and had the
    // two held frames been banked as well, 0.0883 s would give four.
    Runtime::Step(0.015f); // with what was banked before the hold: one fixed step now
    EXPECT_EQ(journal.lines, (Lines{"input", "a.FixedUpdate", "physics", "a.Update", "a.routine", "animate",
                                    "a.LateUpdate", "render", "end"}));
    EXPECT_NEAR(Time::timeAsDouble - gameTime, 0.015, 1e-6);
}

// Registers a further system from its physics step and leaves the loop from its render phase.
class RestlessSystem : public EngineSystem {
public:
    explicit RestlessSystem(EngineSystem& toAdd) : _toAdd(toAdd) { Runtime::AddSystem(this); }
    // In the test below the system has already left during Render, so this second RemoveSystem
    // must do nothing when it is not registered. The spares are members and have to be
    // unregistered before their memory goes.
    ~RestlessSystem() override {
        Runtime::RemoveSystem(this);
        for (EngineSystem& spare : _spare) Runtime::RemoveSystem(&spare);
    }
    // Two frames of 1/60 s bring just one fixed step, so in the test the additions are made once.
    // They happen while the engine is going through its systems.
    void PhysicsStep(float) override {
        for (int i = 0; i < 64; ++i) Runtime::AddSystem(&_spare[i]); // enough to move the list in memory
        Runtime::AddSystem(&_toAdd);
        _added = true;
    }
    void Render() override {
        // The first frame has no fixed step, so without the flag the system would leave before it
        // had added anything.
        if (_added) Runtime::RemoveSystem(this);
    }

private:
    EngineSystem& _toAdd;
    EngineSystem _spare[64];
    bool _added = false;
};

TEST_F(FrameOrder, SystemsMayComeAndGoDuringAFrame) {
    PhaseRecorder phases(journal);
    Runtime::RemoveSystem(&phases); // joins during the frame instead
    {
        RestlessSystem restless(phases);
        Frames(2);
    }
    // The recorder joins in the physics phase of the second frame and still gets that step's call:
    // a system added during the pass is reached by the same pass. The end line shows that it takes
    // part in the rest of that frame, although another system leaves during render.
    EXPECT_EQ(journal.Count("physics"), 1);
    EXPECT_EQ(journal.Count("end"), 1);
    Runtime::Step(kFrame);
    EXPECT_EQ(journal.Count("end"), 2);
}

TEST_F(FrameOrder, AllNewComponentsStartBeforeAnyUpdates) {
    GameObject::Create("one")->AddComponent<Recorder>(journal, "a");
    GameObject::Create("two")->AddComponent<Recorder>(journal, "b");
    journal.Clear();
    Runtime::Step(kFrame);
    // Start, Update and LateUpdate are each a full pass over the components before the next
    // begins, so an Update may rely on every Start in the batch.
    EXPECT_EQ(journal.lines, (Lines{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

// Adds a recorder to a fresh object during its first Update.
class Spawner : public Component {
public:
    explicit Spawner(Journal& journal) : _journal(journal) {}
    void Update() override {
        if (spawned) return;
        spawned = true;
        GameObject::Create("spawned")->AddComponent<Recorder>(_journal, "late");
    }
    bool spawned = false;

private:
    Journal& _journal;
};

TEST_F(FrameOrder, AComponentAddedDuringUpdateStartsNextFrameBeforeItsFirstFixedStep) {
    GameObject::Create("spawner")->AddComponent<Spawner>(journal);
    Runtime::Step(kFrame);
    // The new component wakes inside the Update that creates it but gets no Start, Update or
    // LateUpdate in the rest of that frame.
    EXPECT_EQ(journal.lines, (Lines{"late.Awake", "late.OnEnable"}));
    journal.Clear();
    Runtime::Step(kFrame); // a fixed step falls in this frame
    EXPECT_EQ(journal.lines, (Lines{"late.Start", "late.FixedUpdate", "late.Update", "late.LateUpdate"}));
}

TEST_F(FrameOrder, ALongFirstFrameStartsBeforeItsFixedSteps) {
    GameObject::Create("object")->AddComponent<Recorder>(journal, "a");
    journal.Clear();
    // 0.05 s holds two fixed steps and leaves 0.01 s. Start comes before both, so FixedUpdate can
    // use what Start sets up.
    Runtime::Step(0.05f);
    EXPECT_EQ(journal.lines, (Lines{"a.Start", "a.FixedUpdate", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(FrameOrder, AnInactiveObjectWakesOnItsFirstActivationOnly) {
    GameObject* object = GameObject::Create("sleeper");
    // Switched off before the component is added, so AddComponent does not call Awake; that waits
    // for the first activation.
    object->SetActive(false);
    object->AddComponent<Recorder>(journal, "a");
    Runtime::Step(kFrame);
    EXPECT_TRUE(journal.lines.empty());

    object->SetActive(true);
    EXPECT_EQ(journal.lines, (Lines{"a.Awake", "a.OnEnable"}));
    journal.Clear();
    // Fixed time was banked while the object slept, so its first active frame already includes a
    // fixed step: 2/60 s = 0.0333 s.
    Runtime::Step(kFrame);
    EXPECT_EQ(journal.lines, (Lines{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));

    journal.Clear();
    object->SetActive(false);
    Runtime::Step(kFrame);
    EXPECT_EQ(journal.lines, (Lines{"a.OnDisable"}));
    journal.Clear();
    object->SetActive(true);
    EXPECT_EQ(journal.lines, (Lines{"a.OnEnable"})); // no second Awake
}

TEST_F(FrameOrder, ActivatingAParentWakesItsChildren) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", &parent->transform());
    child->AddComponent<Recorder>(journal, "child");
    GameObject* hiddenChild = GameObject::Create("hidden", &parent->transform());
    // The child's own flag is off, so activating the parent does not wake it; a child with its
    // flag on wakes with the parent.
    hiddenChild->SetActive(false);
    hiddenChild->AddComponent<Recorder>(journal, "hidden");
    EXPECT_TRUE(journal.lines.empty());
    parent->SetActive(true);
    EXPECT_EQ(journal.lines, (Lines{"child.Awake", "child.OnEnable"}));
    EXPECT_FALSE(hiddenChild->activeInHierarchy());
}

TEST_F(FrameOrder, ADisabledComponentAwakesButGetsNoOtherHooksUntilEnabled) {
    GameObject* object = GameObject::Create("object");
    object->SetActive(false);
    Recorder* recorder = object->AddComponent<Recorder>(journal, "a");
    // Disabled before the object wakes: Awake follows the object's activation, while OnEnable and
    // Start also need the component to be enabled.
    recorder->SetEnabled(false);
    object->SetActive(true);
    EXPECT_EQ(journal.lines, (Lines{"a.Awake"}));
    Frames(3);
    EXPECT_EQ(journal.lines, (Lines{"a.Awake"}));
    recorder->SetEnabled(true);
    EXPECT_EQ(journal.Count("a.OnEnable"), 1);
    Runtime::Step(kFrame);
    EXPECT_EQ(journal.Count("a.Start"), 1);
    EXPECT_EQ(journal.Count("a.Update"), 1);
    journal.Clear();
    recorder->SetEnabled(false);
    Runtime::Step(kFrame);
    EXPECT_EQ(journal.lines, (Lines{"a.OnDisable"}));
}

TEST_F(FrameOrder, AComponentThatDeactivatesItsObjectCutsTheRestOfItsObjectsFrame) {
    GameObject* object = GameObject::Create("object");
    // Added before the recorder, so its Update runs first and the recorder's Update and LateUpdate
    // are cut.
    object->AddComponent<enginetest::Scripted>(enginetest::Scripted::Hooks{.update = [](enginetest::Scripted& self) {
        // A fixed step falls in the second frame and comes before Update, so the recorder's
        // FixedUpdate is still noted ahead of its OnDisable.
        if (Time::frameCount == 2) self.gameObject().SetActive(false);
    }});
    object->AddComponent<Recorder>(journal, "later");
    Runtime::Step(kFrame);
    journal.Clear();
    Runtime::Step(kFrame);
    EXPECT_EQ(journal.lines, (Lines{"later.FixedUpdate", "later.OnDisable"}));
}

TEST_F(FrameOrder, AComponentThatDestroysItsObjectCutsTheRestOfItsObjectsFrame) {
    GameObject* object = GameObject::Create("object");
    // Destroy is called in the first frame, after every Start. The recorder loses Update and
    // LateUpdate, and both OnDisable and OnDestroy have come by the time Step returns.
    object->AddComponent<enginetest::Scripted>(enginetest::Scripted::Hooks{.update = [](enginetest::Scripted& self) {
        Destroy(&self.gameObject());
    }});
    object->AddComponent<Recorder>(journal, "later");
    journal.Clear();
    Runtime::Step(kFrame);
    EXPECT_EQ(journal.lines, (Lines{"later.Start", "later.OnDisable", "later.OnDestroy"}));
}

// Counts the hooks of the clock tests and checks deltaTime inside each.
class TimeProbe : public Component {
public:
    void FixedUpdate() override {
        ++fixedSteps;
        fixedDeltaSeen = Time::deltaTime;
        inFixedStepSeen = Time::inFixedTimeStep;
    }
    void Update() override {
        ++updates;
        updateDeltaSeen = Time::deltaTime;
        inFixedStepDuringUpdate = Time::inFixedTimeStep;
    }
    int fixedSteps = 0;
    int updates = 0;
    // Starting values no hook would store, so a hook that never ran fails the checks; the flags
    // start opposite to what is expected for the same reason.
    float fixedDeltaSeen = -1;
    float updateDeltaSeen = -1;
    bool inFixedStepSeen = false;
    bool inFixedStepDuringUpdate = true;
};

struct FixedStepCase {
    float frameSeconds;
    int frames;
    float timeScale;
    int expectedFixedSteps;
    double expectedTime;         // scaled seconds
    double expectedUnscaledTime; // after the clamp of each frame
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FixedStepCase; without it a failing case is printed as raw bytes.
void PrintTo(const FixedStepCase& c, std::ostream* out) {
    *out << c.frames << " frames of " << c.frameSeconds << " s at time scale " << c.timeScale;
}

class FixedSteps : public EngineTest, public ::testing::WithParamInterface<FixedStepCase> {};

TEST_P(FixedSteps, RunEveryFiftiethOfAScaledSecond) {
    const auto& c = GetParam();
    auto* probe = GameObject::Create("probe")->AddComponent<TimeProbe>();
    Time::timeScale = c.timeScale;
    Frames(c.frames, c.frameSeconds);
    EXPECT_EQ(probe->fixedSteps, c.expectedFixedSteps);
    EXPECT_EQ(probe->updates, c.frames);
    EXPECT_EQ(Time::frameCount, c.frames);
    EXPECT_NEAR(Time::timeAsDouble, c.expectedTime, 1e-4);
    EXPECT_NEAR(Time::unscaledTimeAsDouble, c.expectedUnscaledTime, 1e-4);
    EXPECT_NEAR(Time::time, c.expectedTime, 1e-4);
    EXPECT_NEAR(Time::unscaledTime, c.expectedUnscaledTime, 1e-4);
    EXPECT_NEAR(Time::fixedTime, c.expectedFixedSteps * 0.02, 1e-4);
}

// Steps are the whole multiples of 0.02 s in the scaled time: 3 frames make 0.05 s and 2 steps,
// with 0.01 s left. Cases such as 6 frames for 0.1 s end right on a boundary, so rounding must not
// cost the fifth step. A 0.5 s frame counts as 0.1 s, giving 5 steps, and 60 frames at scale 2
// make 2 s and 100 steps.
INSTANTIATE_TEST_SUITE_P(
    FrameLengthsAndScales, FixedSteps,
    ::testing::Values(FixedStepCase{kFrame, 1, 1, 0, 1 / 60.0, 1 / 60.0}, FixedStepCase{kFrame, 2, 1, 1, 2 / 60.0, 2 / 60.0},
                      FixedStepCase{kFrame, 3, 1, 2, 0.05, 0.05}, FixedStepCase{kFrame, 6, 1, 5, 0.1, 0.1},
                      FixedStepCase{kFrame, 60, 1, 50, 1, 1}, FixedStepCase{kFrame, 600, 1, 500, 10, 10},
                      FixedStepCase{1.0f / 30, 30, 1, 50, 1, 1}, FixedStepCase{0.05f, 2, 1, 5, 0.1, 0.1},
                      // real frame time is clamped to 0.1 s
                      FixedStepCase{0.5f, 1, 1, 5, 0.1, 0.1}, FixedStepCase{0.25f, 4, 1, 20, 0.4, 0.4},
                      // scaled time drives the fixed steps
                      FixedStepCase{kFrame, 60, 0.5f, 25, 0.5, 1}, FixedStepCase{kFrame, 60, 2, 100, 2, 1},
                      FixedStepCase{kFrame, 120, 0, 0, 0, 2}));

TEST_F(EngineTest, DeltaTimeIsTheFixedStepInsideFixedUpdateAndTheScaledFrameOutside) {
    auto* probe = GameObject::Create("probe")->AddComponent<TimeProbe>();
    Time::timeScale = 0.5f;
    // Ten frames at half speed make 0.0833 s, so four fixed steps have run. The scale changes how
    // often they come, not deltaTime inside them.
    Frames(10);
    EXPECT_FLOAT_EQ(probe->fixedDeltaSeen, Time::fixedDeltaTime);
    EXPECT_TRUE(probe->inFixedStepSeen);
    EXPECT_FLOAT_EQ(probe->updateDeltaSeen, kFrame * 0.5f);
    EXPECT_FALSE(probe->inFixedStepDuringUpdate);
    EXPECT_FLOAT_EQ(Time::deltaTime, kFrame * 0.5f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, kFrame);
}

TEST_F(EngineTest, FrameTimeIsClampedToATenthAndNeverNegative) {
    Runtime::Step(0.5f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.1f);
    Runtime::Step(-1.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 0.0f);
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.0f);
    EXPECT_NEAR(Time::timeAsDouble, 0.1, 1e-6);
}

TEST_F(EngineTest, ANonsenseFrameTimeOrTimeScaleCountsAsNoTime) {
    auto* probe = GameObject::Create("probe")->AddComponent<TimeProbe>();
    Frames(3);
    const double before = Time::timeAsDouble;
    Runtime::Step(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Time::unscaledDeltaTime, 0.0f);
    EXPECT_EQ(Time::timeAsDouble, before);
    Time::timeScale = -1;
    Frames(30);
    EXPECT_EQ(Time::deltaTime, 0.0f);
    EXPECT_EQ(Time::timeAsDouble, before);
    // Still the two steps from the first three frames, whose 0.05 s is all the scaled time so far.
    EXPECT_EQ(probe->fixedSteps, 2);
    Time::timeScale = 1;
    Runtime::Step(std::numeric_limits<float>::infinity()); // clamped like any long frame
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.1f);
    // Frames without time still update: 3 + 1 + 30 + 1 = 35.
    EXPECT_EQ(probe->updates, 35);
    Runtime::Run(1.0f, 0.0f); // no frame length: nothing to run
    Runtime::Run(-1.0f);
    EXPECT_EQ(probe->updates, 35);
}

TEST_F(EngineTest, TimeScaleZeroFreezesFixedStepsButNotUpdates) {
    auto* probe = GameObject::Create("probe")->AddComponent<TimeProbe>();
    // 0.1 s is exactly five steps with nothing left over, so the six frames after the freeze must
    // add five again.
    Frames(6);
    const int stepsBefore = probe->fixedSteps;
    Time::timeScale = 0;
    Frames(60);
    EXPECT_EQ(probe->fixedSteps, stepsBefore);
    EXPECT_EQ(probe->updates, 66);
    EXPECT_EQ(Time::deltaTime, 0.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, kFrame);
    Time::timeScale = 1;
    Frames(6);
    EXPECT_EQ(probe->fixedSteps, stepsBefore + 5);
}

TEST_F(EngineTest, RunStepsWholeFramesForTheGivenTime) {
    auto* probe = GameObject::Create("probe")->AddComponent<TimeProbe>();
    // Steps frames of 1/60 s when no length is given, hence 60; then 0.5 s in frames of 0.05 s
    // adds 10.
    Runtime::Run(1.0f);
    EXPECT_EQ(probe->updates, 60);
    Runtime::Run(0.5f, 0.05f);
    EXPECT_EQ(probe->updates, 70);
}

} // namespace
