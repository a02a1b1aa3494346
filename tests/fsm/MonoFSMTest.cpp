/*
 * Tests a machine hosted by a scene component, which hands its states an owner component from the
 * same object. The runtime's frames start the host and bring it frame, physics and manual steps,
 * while the journal and a counter on the owner record what reached the states. The manual tick is
 * a coroutine: it runs a step at once, then waits one period of scaled time before the next. Most
 * later tests pin down when that routine starts, that there is never a second one, and how it ends
 * and begins again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Journal.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "fsm/BHState.h"
#include "fsm/BState.h"
#include "fsm/MonoFSM.h"
#include "fsm/StateMachineError.h"

using namespace fsmtest;

namespace hosttest {

// Thirty frames make 0.5 s, the period used by most tick tests.
constexpr float kFrame = 1.0f / 60.0f;

// The owner entity of the test machines.
struct Footballer : engine::Component {
    // Used as the time between ticks in seconds: 0.5 gives one tick every thirty frames at normal
    // speed.
    float aiUpdateFrequency = 0.5f;
    // Counts the manual steps that reached ChaseBallMainState. A tick that finds no current state,
    // or another one, leaves it unchanged.
    int decisions = 0;
};

struct WaitMainState : Recording<BState> {};
struct ChaseBallMainState : Recording<BState> {
    void ManualExecute() override {
        Recording<BState>::ManualExecute();
        // Reaches the owner through the root machine, so this state works only under a host of
        // this type; the typed access fails for another kind of root.
        ++GetSuperMachine<MonoFSM<Footballer>>()->Owner->decisions;
    }
};
struct KickBallMainState : Recording<BState> {};
struct Dribble : Recording<BState> {};
struct ControlBallMainState : Recording<BHState> {
    void AddStates() override {
        AddState<Dribble>();
        SetInitialState<Dribble>();
    }
};
// Notes its manual step and then throws, so the journal counts the ticks that failed.
struct Stumble : Recording<BState> {
    void ManualExecute() override {
        Recording<BState>::ManualExecute();
        throw std::runtime_error("tripped");
    }
};

// A host whose states the test chooses; by default the player-machine layout.
class PlayerTestFSM : public MonoFSM<Footballer> {
public:
    using Setup = std::function<void(PlayerTestFSM&)>;
    // Keeps the function until the host registers its states. Tests pass their own to leave out
    // the initial state or to set a frequency during registration.
    explicit PlayerTestFSM(Setup setup = Default()) : _setup(std::move(setup)) {}
    void AddStates() override { _setup(*this); }

    static Setup Default() {
        return [](PlayerTestFSM& m) {
            m.AddState<WaitMainState>();
            m.AddState<ChaseBallMainState>();
            m.AddState<ControlBallMainState>();
            // Starts in the state that counts decisions, though WaitMainState is registered first.
            // KickBallMainState is left out on purpose, to serve as the unregistered state.
            m.SetInitialState<ChaseBallMainState>();
        };
    }

private:
    Setup _setup;
};

class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::SceneManager::CreateScene("Test");
        Journal().clear();
    }
    void TearDown() override { engine::Runtime::Reset(); }

    // A player object with its owner and its host; not started yet.
    PlayerTestFSM* MakePlayer(PlayerTestFSM::Setup setup = PlayerTestFSM::Default()) {
        // The object's name differs from the host's class name, so the error tests can tell which
        // of the two is reported.
        engine::GameObject* object = engine::GameObject::Create("InFieldPlayer (1)");
        // Added before the host, which can then pick it up as soon as it is attached itself.
        owner = object->AddComponent<Footballer>();
        return object->AddComponent<PlayerTestFSM>(std::move(setup));
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::Runtime::Step(kFrame);
    }
    static int Count(const std::string& entry) {
        return static_cast<int>(std::count(Journal().begin(), Journal().end(), entry));
    }

    Footballer* owner = nullptr;
};

TEST_F(HostTest, HostTakesItsOwnerAndStartsBeforeTheFirstFrame) {
    PlayerTestFSM* host = MakePlayer();
    EXPECT_EQ(host->Owner, owner);
    // Attaching the host enters nothing; the first frame does.
    EXPECT_EQ(host->CurrentState(), nullptr);
    Frames(1);
    EXPECT_EQ(host->MachineName(), "PlayerTestFSM");
    EXPECT_EQ(Journal().front(), "WaitMainState.Initialize");
    EXPECT_EQ(Count("ChaseBallMainState.Enter"), 1);
    EXPECT_EQ(Count("ChaseBallMainState.Execute"), 1);
    // Top-level states hang off the host itself, and reach the owner through it.
    for (BState* state : host->GetStates<BState>()) {
        EXPECT_EQ(state->Machine(), static_cast<IFSM*>(host));
        EXPECT_EQ(state->SuperMachine(), static_cast<IFSM*>(host));
    }
    EXPECT_EQ(host->GetState<WaitMainState>()->GetSuperMachine<PlayerTestFSM>()->Owner, owner);
    // Sub-states too reach the host as their root.
    EXPECT_EQ(host->GetState<ControlBallMainState>()->GetState<Dribble>()->SuperMachine(), static_cast<IFSM*>(host));
}

TEST_F(HostTest, OwnerAddedAfterTheHostIsFoundAtStart) {
    engine::GameObject* object = engine::GameObject::Create("Goalkeeper");
    auto* host = object->AddComponent<PlayerTestFSM>();
    // With no owner on the object yet, the host holds null. It looks again when it starts, which
    // lets the two components be added in either order.
    EXPECT_EQ(host->Owner, nullptr);
    owner = object->AddComponent<Footballer>();
    Frames(1);
    EXPECT_EQ(host->Owner, owner);
}

TEST_F(HostTest, MissingInitialStateNamesTheHostClass) {
    PlayerTestFSM* host = MakePlayer([](PlayerTestFSM& m) { m.AddState<WaitMainState>(); });
    try {
        host->Initialize();
        FAIL() << "no error";
    } catch (const StateMachineError& e) {
        // The class name is reported, not that of the scene object, and it runs into "Initial"
        // without a blank.
        EXPECT_STREQ(e.what(),
                     "\nPlayerTestFSMInitial state not specified.\tSpecify the initial state inside the AddStates()!!!\n");
    }
    EXPECT_EQ(host->MachineName(), "PlayerTestFSM");
}

TEST_F(HostTest, FailingStartIsLoggedAndTheFrameGoesOn) {
    std::vector<std::string> warnings;
    // The sink holds a reference to the local list, so it is removed before the checks: a failing
    // ASSERT returns early and would leave it pointing at a dead list.
    engine::Debug::SetSink([&](engine::LogKind, const std::string& m) { warnings.push_back(m); });
    PlayerTestFSM* host = MakePlayer([](PlayerTestFSM& m) { m.AddState<WaitMainState>(); });
    Frames(2);
    engine::Debug::SetSink({});
    // Two frames but one warning: a failed start is not tried again on the next frame.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Initial state not specified."), std::string::npos);
    EXPECT_EQ(host->CurrentState(), nullptr);
}

TEST_F(HostTest, UnregisteredStateIsReportedByTheInnerMachine) {
    PlayerTestFSM* host = MakePlayer();
    Frames(1);
    host->ChangeState<WaitMainState>();
    Journal().clear();
    // The text names "BFSM" and not PlayerTestFSM, because the machine inside the host does the
    // lookup.
    const std::string expected = std::string("\nBFSM could not find 'KickBallMainState' in the state machine") +
                                 "The given key was not present in the dictionary.";
    try {
        host->ChangeState<KickBallMainState>();
        FAIL() << "no error";
    } catch (const StateMachineError& e) {
        EXPECT_EQ(e.what(), expected);
    }
    EXPECT_TRUE(host->IsCurrentState<WaitMainState>());
    // The previous state was ChaseBallMainState until the failed change, which overwrote it with
    // the current one before the lookup failed. No Exit or Enter ran.
    EXPECT_TRUE(host->IsPreviousState<WaitMainState>());
    EXPECT_TRUE(Journal().empty());
    try {
        host->GetState<KickBallMainState>();
        FAIL() << "no error";
    } catch (const StateMachineError& e) {
        EXPECT_EQ(e.what(), expected);
    }
}

TEST_F(HostTest, EngineCallbacksReachTheCurrentState) {
    PlayerTestFSM* host = MakePlayer();
    Frames(1);
    host->ChangeState<ControlBallMainState>();
    Journal().clear();
    // Six frames of 1/60 s hold five physics steps of 0.02 s.
    Frames(6);
    // The first frame left about 0.017 s over, so seven frames make about 0.117 s: still five
    // whole steps of 0.02 s.
    EXPECT_EQ(Count("Dribble.Execute"), 6);
    EXPECT_EQ(Count("Dribble.PhysicsExecute"), 5);
    Journal().clear();
    engine::Collision collision;
    collision.contactCount = 2;
    engine::ControllerColliderHit hit;
    // The journal writes the move length as a whole number, giving "ControllerHit1".
    hit.moveLength = 1.0f;
    // Calls through the engine's base type, as the callbacks are declared there. Each then reaches
    // the sub-state first and its parent after it.
    engine::Component& asComponent = *host;
    asComponent.OnAnimatorIK(1);
    asComponent.OnAnimatorMove();
    asComponent.OnCollisionEnter(collision);
    asComponent.OnControllerColliderHit(hit);
    EXPECT_EQ(Journal(), Entries({"Dribble.AnimatorIK1", "ControlBallMainState.AnimatorIK1", "Dribble.AnimatorMove",
                                  "ControlBallMainState.AnimatorMove", "Dribble.CollisionStart2",
                                  "ControlBallMainState.CollisionStart2", "Dribble.ControllerHit1",
                                  "ControlBallMainState.ControllerHit1"}));
}

// --- the manual tick ---

struct TickCase {
    // Becomes part of the test's name, so it must be unique in the list and free of blanks.
    const char* name;
    float frequency;
    float timeScale;
    // Frames run after the frequency is set; the frame that starts the host is not included.
    int frames;
    // Includes the tick that runs at once, so a positive frequency with 0 frames still expects 1.
    int expectedTicks;
};

class ManualTickTest : public HostTest, public ::testing::WithParamInterface<TickCase> {};

TEST_P(ManualTickTest, TicksAtOnceThenEveryPeriodOfScaledTime) {
    const TickCase& c = GetParam();
    PlayerTestFSM* host = MakePlayer();
    Frames(1); // started with no frequency: no tick runs
    EXPECT_EQ(host->ManualCoroutine(), 0u);
    engine::Time::timeScale = c.timeScale;
    // Setting a positive frequency on a started host also starts the routine, and its first tick
    // runs inside this call.
    host->SetUpdateFrequency(c.frequency);
    Frames(c.frames);
    EXPECT_EQ(owner->decisions, c.expectedTicks);
    EXPECT_EQ(engine::Runtime::RunningCoroutineCount(), c.frequency > 0 ? 1 : 0);
    EXPECT_EQ(host->ManualCoroutine() != 0, c.frequency > 0);
}

// For a positive period the ticks are one plus the whole periods that fit into the scaled time. At
// 0.25 s, thirty frames give 1 + 2 = 3. At half speed a frame counts 1/120 s, so 59 frames make
// about 0.49 s and one tick, while 60 reach 0.5 s and the second. Frozen time never ends the first
// wait.
INSTANTIATE_TEST_SUITE_P(
    Periods, ManualTickTest,
    ::testing::Values(TickCase{"FirstTickAtOnce", 0.5f, 1.0f, 0, 1}, TickCase{"NotBeforeHalfASecond", 0.5f, 1.0f, 29, 1},
                      TickCase{"SecondAtHalfASecond", 0.5f, 1.0f, 30, 2}, TickCase{"ThirdAtOneSecond", 0.5f, 1.0f, 60, 3},
                      TickCase{"QuarterSecond", 0.25f, 1.0f, 30, 3}, TickCase{"HalfSpeedTime", 0.5f, 0.5f, 59, 1},
                      TickCase{"HalfSpeedTimeSecond", 0.5f, 0.5f, 60, 2}, TickCase{"FrozenTime", 0.5f, 0.0f, 300, 1},
                      TickCase{"ZeroStartsNothing", 0.0f, 1.0f, 120, 0},
                      TickCase{"NegativeStartsNothing", -1.0f, 1.0f, 120, 0}),
    [](const ::testing::TestParamInfo<TickCase>& info) { return std::string(info.param.name); });

TEST_F(HostTest, ZeroFrequencyStartManualExecuteStartsNothing) {
    PlayerTestFSM* host = MakePlayer();
    Frames(1);
    host->StartManualExecute();
    Frames(120);
    EXPECT_EQ(Count("ChaseBallMainState.ManualExecute"), 0);
    EXPECT_EQ(engine::Runtime::RunningCoroutineCount(), 0);
}

TEST_F(HostTest, FrequencyIsReadAgainOnEveryCycle) {
    PlayerTestFSM* host = MakePlayer();
    Frames(1);
    host->SetUpdateFrequency(0.5f);
    // Stores the new value without touching the routine, unlike SetUpdateFrequency.
    host->SetManualUpdateFrequency(0.25f); // the wait already begun still lasts 0.5 s
    Frames(29);
    EXPECT_EQ(owner->decisions, 1);
    Frames(1);
    EXPECT_EQ(owner->decisions, 2);
    // Fifteen frames are 0.25 s: the wait that began with the second tick already uses the new
    // value.
    Frames(15);
    EXPECT_EQ(owner->decisions, 3);
}

TEST_F(HostTest, StartingTwiceLeavesOneRoutine) {
    PlayerTestFSM* host = MakePlayer();
    Frames(1);
    host->SetUpdateFrequency(0.5f);
    const engine::CoroutineId first = host->ManualCoroutine();
    // Neither this call nor the next may tick at once or restart the wait. A total of 2 after
    // thirty frames, one tick at the start and one at 0.5 s, shows both.
    host->StartManualExecute();
    host->SetUpdateFrequency(0.5f);
    EXPECT_EQ(host->ManualCoroutine(), first);
    EXPECT_EQ(engine::Runtime::RunningCoroutineCount(), 1);
    Frames(30);
    EXPECT_EQ(owner->decisions, 2);
}

TEST_F(HostTest, StoppingEndsTheTicksAndStartingAgainTicksAtOnce) {
    PlayerTestFSM* host = MakePlayer();
    Frames(1);
    host->SetUpdateFrequency(0.5f);
    // Ends the routine but keeps the stored frequency, so the later start needs no new value.
    host->StopManualExecute();
    EXPECT_EQ(host->ManualCoroutine(), 0u);
    Frames(60);
    EXPECT_EQ(owner->decisions, 1);
    EXPECT_EQ(engine::Runtime::RunningCoroutineCount(), 0);
    host->StartManualExecute();
    EXPECT_EQ(owner->decisions, 2);
    EXPECT_NE(host->ManualCoroutine(), 0u);
}

TEST_F(HostTest, FrequencySetBeforeStartTicksRightAfterTheInitialStateIsEntered) {
    PlayerTestFSM* host = MakePlayer();
    // Only stores the value. The host begins the routine itself at its start, once the initial
    // state has been entered.
    host->SetManualUpdateFrequency(0.5f);
    Frames(1);
    const auto enter = std::find(Journal().begin(), Journal().end(), "ChaseBallMainState.Enter");
    ASSERT_NE(enter, Journal().end());
    // The tick comes directly after the entry and before the state's first Execute.
    EXPECT_EQ(*(enter + 1), "ChaseBallMainState.ManualExecute");
    EXPECT_EQ(owner->decisions, 1);
}

TEST_F(HostTest, FrequencySetWhileRegisteringTicksFirstWithNoState) {
    // The team machine's way: the tick starts inside AddStates, before the initial state is entered.
    PlayerTestFSM* host = MakePlayer([](PlayerTestFSM& m) {
        // The owner is read during registration, so it has to be set before AddStates runs. The
        // first tick falls inside this call, finds no current state and does nothing.
        m.SetUpdateFrequency(m.Owner->aiUpdateFrequency);
        PlayerTestFSM::Default()(m);
    });
    Frames(1);
    EXPECT_EQ(owner->decisions, 0);
    // The host's own start finds the routine already running and adds neither a second one nor
    // another immediate tick.
    EXPECT_EQ(engine::Runtime::RunningCoroutineCount(), 1);
    EXPECT_NE(host->ManualCoroutine(), 0u);
    Frames(29);
    EXPECT_EQ(owner->decisions, 0);
    // The wait began during the first frame, so the first tick with a state comes thirty frames
    // later: 29 are not enough, the 30th completes 0.5 s.
    Frames(1);
    EXPECT_EQ(owner->decisions, 1);
}

TEST_F(HostTest, ThrowingTickIsLoggedAndTickingGoesOn) {
    std::vector<std::string> warnings;
    engine::Debug::SetSink([&](engine::LogKind, const std::string& m) { warnings.push_back(m); });
    PlayerTestFSM* host = MakePlayer([](PlayerTestFSM& m) {
        m.AddState<Stumble>();
        m.SetInitialState<Stumble>();
    });
    Frames(1);
    // The first tick throws inside this call, yet the exception does not come out of it; it is
    // logged instead.
    host->SetUpdateFrequency(0.5f);
    Frames(60);
    engine::Debug::SetSink({});
    // Ticks at once, at 0.5 s and at 1.0 s: a throwing step does not end the routine.
    EXPECT_EQ(Count("Stumble.ManualExecute"), 3);
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings[0].find("tripped"), std::string::npos);
}

TEST_F(HostTest, TickDroppedByDeactivationCanBeStartedAgain) {
    PlayerTestFSM* host = MakePlayer();
    Frames(1);
    host->SetUpdateFrequency(0.5f);
    host->gameObject().SetActive(false);
    Frames(1);
    // The routine is dropped with the object's deactivation, and the host must then report 0. A
    // stale id would make the next start believe that a routine is still running.
    EXPECT_EQ(host->ManualCoroutine(), 0u);
    host->gameObject().SetActive(true);
    // Activating the object does not bring the routine back, so it is started by hand and ticks at
    // once, which makes the second decision.
    host->StartManualExecute();
    EXPECT_EQ(owner->decisions, 2);
    EXPECT_EQ(engine::Runtime::RunningCoroutineCount(), 1);
}

TEST_F(HostTest, TickRefusedOnAnInactiveObjectCanBeStartedOnceActive) {
    // Swallows the messages logged while the object is inactive, to keep them out of the test
    // output.
    engine::Debug::SetSink([](engine::LogKind, const std::string&) {});
    PlayerTestFSM* host = MakePlayer();
    Frames(1);
    host->gameObject().SetActive(false);
    // No routine starts on an inactive object and not even the immediate tick runs, but the
    // frequency is kept. The later start can therefore use it without setting it again.
    host->SetUpdateFrequency(0.5f);
    engine::Debug::SetSink({});
    EXPECT_EQ(owner->decisions, 0);
    EXPECT_EQ(host->ManualCoroutine(), 0u);
    host->gameObject().SetActive(true);
    host->StartManualExecute();
    EXPECT_EQ(owner->decisions, 1);
    EXPECT_EQ(engine::Runtime::RunningCoroutineCount(), 1);
}

} // namespace hosttest
