/*
 * Drives a state machine that lives as a component on a scene object, stepping the engine's
 * runtime so that starting, frame steps and physics steps arrive as in a game. The states append
 * their calls to the shared journal, and the tests compare it with the expected order. The machine
 * takes its registration as a function, so a test can leave out a state or the initial state and
 * read the resulting error. The last tests cover the periodic manual step, whose routine is
 * started and stopped apart from the frame steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "Journal.h"
#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "fsm/StateMachineError.h"
#include "fsm/component/BFSM.h"
#include "fsm/component/BHState.h"
#include "fsm/component/BState.h"

using namespace fsmtest;

namespace componenttest {

// Sixty frames make one second. A frame is shorter than the 0.02 s physics step, so some frames
// hold no physics step at all.
constexpr float kFrame = 1.0f / 60.0f;

// A state of the component variant that writes its calls to the journal.
template <typename Base>
struct Logged : Base {
    void Initialize() override {
        // The base runs before the note is written, here and in the other overrides. A
        // hierarchical state forwards to its sub-state inside the base call, so the sub-state's
        // entry lands in the journal ahead of its parent's.
        Base::Initialize();
        // typeid on the dereferenced object gives the concrete class, so the entry reads
        // "Rise.Initialize" and not the name of this template.
        Note(typeid(*this), "Initialize");
    }
    void Enter() override {
        Base::Enter();
        Note(typeid(*this), "Enter");
    }
    void Exit() override {
        Base::Exit();
        Note(typeid(*this), "Exit");
    }
    void Execute() override {
        Base::Execute();
        Note(typeid(*this), "Execute");
    }
    void ManualExecute() override {
        Base::ManualExecute();
        Note(typeid(*this), "ManualExecute");
    }
    void PhysicsExecute() override {
        Base::PhysicsExecute();
        Note(typeid(*this), "PhysicsExecute");
    }
    void PostExecute() override {
        Base::PostExecute();
        Note(typeid(*this), "PostExecute");
    }
    void OnCollisionEnter(const engine::Collision& collision) override {
        Base::OnCollisionEnter(collision);
        Note(typeid(*this), "CollisionEnter");
    }
    void OnAnimatorIK(int layerIndex) override {
        Base::OnAnimatorIK(layerIndex);
        // The layer index becomes part of the entry, so layer 0 gives "AnimatorIK0" and a lost
        // argument would show.
        Note(typeid(*this), "AnimatorIK" + std::to_string(layerIndex));
    }
    void OnAnimatorMove() override {
        Base::OnAnimatorMove();
        Note(typeid(*this), "AnimatorMove");
    }
};

struct IdleMainState : Logged<componentfsm::BState> {};
struct TendGoalMainState : Logged<componentfsm::BState> {};
struct PunchBallMainState : Logged<componentfsm::BState> {};
struct Rise : Logged<componentfsm::BState> {};
struct Reach : Logged<componentfsm::BState> {};
struct InterceptShotMainState : Logged<componentfsm::BHState> {
    void AddStates() override {
        AddState<Rise>();
        AddState<Reach>();
        SetInitialState<Rise>();
    }
};
// Registers a sub-state but picks no initial one, which makes initialising the machine that holds
// it fail.
struct CarelessDive : Logged<componentfsm::BHState> {
    void AddStates() override { AddState<Rise>(); }
};

// A machine whose registration is handed in by the test. The function is stored at construction
// and runs later, when the machine calls AddStates during its initialisation.
class KeeperMachine : public componentfsm::BFSM {
public:
    using Setup = std::function<void(KeeperMachine&)>;
    explicit KeeperMachine(Setup setup = Default()) : _setup(std::move(setup)) {}
    void AddStates() override { _setup(*this); }
    static Setup Default() {
        return [](KeeperMachine& m) {
            // The initial state is deliberately not the first one registered, so a machine that
            // simply took the first would fail the start test.
            m.AddState<PunchBallMainState>();
            m.AddState<IdleMainState>();
            m.AddState<TendGoalMainState>();
            m.AddState<InterceptShotMainState>();
            m.SetInitialState<IdleMainState>();
        };
    }

private:
    Setup _setup;
};

const std::string kLookup = "The given key was not present in the dictionary.";

class ComponentFSMTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::SceneManager::CreateScene("Demo");
        // The journal is one static list shared by the whole test program, so entries of an
        // earlier test would otherwise be counted here.
        Journal().clear();
    }
    void TearDown() override { engine::Runtime::Reset(); }

    KeeperMachine* MakeKeeper(KeeperMachine::Setup setup = KeeperMachine::Default()) {
        // The machine is attached but not started. Its states exist after the first frame, or
        // after a direct call to Initialize.
        return engine::GameObject::Create("PenaltyKeeper")->AddComponent<KeeperMachine>(std::move(setup));
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::Runtime::Step(kFrame);
    }
    static int Count(const std::string& entry) {
        return static_cast<int>(std::count(Journal().begin(), Journal().end(), entry));
    }
};

TEST_F(ComponentFSMTest, StartsItselfAndAttachesItsStates) {
    KeeperMachine* keeper = MakeKeeper();
    Frames(1);
    EXPECT_EQ(keeper->MachineName(), "KeeperMachine");
    EXPECT_TRUE(keeper->IsCurrentState<IdleMainState>());
    // States initialise in the order of registration, and the two sub-states come before the
    // hierarchical state that holds them. Then the initial state is entered, and it already gets
    // its Execute and PostExecute in that same first frame.
    EXPECT_EQ(Journal(), Entries({"PunchBallMainState.Initialize", "IdleMainState.Initialize",
                                  "TendGoalMainState.Initialize", "Rise.Initialize", "Reach.Initialize",
                                  "InterceptShotMainState.Initialize", "IdleMainState.Enter", "IdleMainState.Execute",
                                  "IdleMainState.PostExecute"}));
    auto* intercept = keeper->GetState<InterceptShotMainState>();
    EXPECT_EQ(intercept->Machine(), keeper);
    EXPECT_EQ(intercept->SuperMachine(), keeper);
    EXPECT_EQ(intercept->GetMachine<KeeperMachine>(), keeper);
    // Sub-states are attached when registered: to the hierarchical state and to its root.
    Rise* rise = intercept->GetState<Rise>();
    EXPECT_EQ(rise->Machine(), intercept);
    EXPECT_EQ(rise->SuperMachine(), keeper);
    EXPECT_EQ(rise->StateName(), "Rise");
    EXPECT_EQ(intercept->MachineName(), "InterceptShotMainState");
}

TEST_F(ComponentFSMTest, MissingInitialStateNamesTheSceneObject) {
    KeeperMachine* keeper = MakeKeeper([](KeeperMachine& m) { m.AddState<IdleMainState>(); });
    try {
        // Called directly and not through a frame, so that the error reaches this test.
        keeper->Initialize();
        FAIL() << "no error";
    } catch (const StateMachineError& e) {
        // The scene object's name runs straight into "Initial", with no blank between them.
        EXPECT_STREQ(e.what(),
                     "\nPenaltyKeeperInitial state not specified.\tSpecify the initial state inside the AddStates()!!!\n");
    }
    // The machine has its name before the check fails, yet the empty journal shows that no state
    // was initialised.
    EXPECT_EQ(keeper->MachineName(), "KeeperMachine");
    EXPECT_TRUE(Journal().empty());
}

TEST_F(ComponentFSMTest, UnregisteredStateNamesTheSceneObject) {
    KeeperMachine* keeper = MakeKeeper([](KeeperMachine& m) {
        m.AddState<IdleMainState>();
        m.AddState<TendGoalMainState>();
        m.SetInitialState<IdleMainState>();
    });
    Frames(1);
    // Leaves TendGoalMainState current and IdleMainState previous, so the checks after the failed
    // change can tell the two apart.
    keeper->ChangeState<TendGoalMainState>();
    Journal().clear();
    try {
        keeper->ChangeState<PunchBallMainState>();
        FAIL() << "no error";
    } catch (const StateMachineError& e) {
        EXPECT_EQ(e.what(), "\nPenaltyKeeper could not be found in the state machine" + kLookup);
    }
    EXPECT_TRUE(keeper->IsCurrentState<TendGoalMainState>());
    // The failed change has already overwritten the previous state with the current one: before
    // it, IdleMainState was the previous state. The current state stays and gets no Exit, as the
    // empty journal shows.
    EXPECT_TRUE(keeper->IsPreviousState<TendGoalMainState>());
    EXPECT_TRUE(Journal().empty());
    // A plain lookup carries only the lookup failure.
    try {
        keeper->GetState<PunchBallMainState>();
        FAIL() << "no error";
    } catch (const StateLookupError& e) {
        EXPECT_EQ(e.what(), kLookup);
    }
}

TEST_F(ComponentFSMTest, MissingInitialSubStateNamesTheHierarchicalMachine) {
    KeeperMachine* keeper = MakeKeeper([](KeeperMachine& m) {
        m.AddState<IdleMainState>();
        m.AddState<CarelessDive>();
        m.SetInitialState<IdleMainState>();
    });
    try {
        keeper->Initialize();
        FAIL() << "no error";
    } catch (const StateMachineError& e) {
        // The error carries the name of the hierarchical state and not that of the scene object,
        // although it surfaces from the outer machine's Initialize.
        EXPECT_STREQ(e.what(), "\nCarelessDive.nextState is null on Initialize()!\tDid you forget to call SetInitialState()?\n");
    }
}

TEST_F(ComponentFSMTest, UnregisteredSubStateNamesTheHierarchicalMachine) {
    KeeperMachine* keeper = MakeKeeper();
    Frames(1);
    auto* intercept = keeper->GetState<InterceptShotMainState>();
    // The given name replaces the class name in the error text below.
    intercept->SetMachineName("Dive");
    try {
        // IdleMainState is registered with the keeper, but the hierarchical state looks among its
        // own sub-states, so the lookup fails.
        intercept->ChangeState<IdleMainState>();
        FAIL() << "no error";
    } catch (const StateMachineError& e) {
        EXPECT_EQ(e.what(), "\nDive could not be found in the state machine" + kLookup);
    }
}

TEST_F(ComponentFSMTest, FrameStepsReachTheCurrentSubStateInEngineOrder) {
    KeeperMachine* keeper = MakeKeeper();
    Frames(1);
    keeper->ChangeState<InterceptShotMainState>();
    // The name is the state's own, a line break, then that of its current sub-state.
    EXPECT_EQ(keeper->GetState<InterceptShotMainState>()->GetStateName(), "InterceptShotMainState\nRise");
    Journal().clear();
    Frames(6); // with the first frame, 7/60 s: five physics steps
    EXPECT_EQ(Count("Rise.Execute"), 6);
    EXPECT_EQ(Count("Rise.PostExecute"), 6);
    // Seven frames make about 0.117 s, which holds five whole steps of 0.02 s. The first frame
    // alone, at about 0.017 s, held none, so all five fall after the journal was cleared.
    EXPECT_EQ(Count("Rise.PhysicsExecute"), 5);
    const auto firstExecute = std::find(Journal().begin(), Journal().end(), "Rise.Execute");
    const auto firstPost = std::find(Journal().begin(), Journal().end(), "Rise.PostExecute");
    EXPECT_LT(firstExecute, firstPost);

    Journal().clear();
    // Calls the callbacks through the engine's base type, so the test passes through the same
    // virtual functions that the engine's components offer.
    engine::Component& asComponent = *keeper;
    asComponent.OnCollisionEnter(engine::Collision{});
    asComponent.OnAnimatorIK(0);
    asComponent.OnAnimatorMove();
    EXPECT_EQ(Journal(), Entries({"Rise.CollisionEnter", "InterceptShotMainState.CollisionEnter", "Rise.AnimatorIK0",
                                  "InterceptShotMainState.AnimatorIK0", "Rise.AnimatorMove",
                                  "InterceptShotMainState.AnimatorMove"}));
}

TEST_F(ComponentFSMTest, ReenteringAHierarchicalStateStartsAtItsInitialSubState) {
    KeeperMachine* keeper = MakeKeeper();
    Frames(1);
    auto* intercept = keeper->GetState<InterceptShotMainState>();
    keeper->ChangeState<InterceptShotMainState>();
    // Moves the inner machine off its initial sub-state, so that entering again has something to
    // undo.
    intercept->ChangeState<Reach>();
    EXPECT_EQ(intercept->GetStateName(), "InterceptShotMainState\nReach");
    keeper->ChangeState<PunchBallMainState>();
    Journal().clear();
    keeper->ChangeState<InterceptShotMainState>();
    EXPECT_TRUE(intercept->IsCurrentState<Rise>());
    // Rise is entered afresh and no exit of Reach appears: going back to the initial sub-state on
    // entry does not leave the old one a second time.
    EXPECT_EQ(Journal(), Entries({"PunchBallMainState.Exit", "Rise.Enter", "InterceptShotMainState.Enter"}));
    keeper->GoToPreviousState();
    EXPECT_TRUE(keeper->IsCurrentState<PunchBallMainState>());
}

TEST_F(ComponentFSMTest, PeriodicRoutineStartsAfterEnteringWhenAPeriodIsSet) {
    KeeperMachine* keeper = MakeKeeper();
    // Set before the machine has started, so the period is merely stored and the routine begins
    // with the first frame.
    keeper->SetUpdateFrequency(0.5f);
    Frames(1);
    const auto enter = std::find(Journal().begin(), Journal().end(), "IdleMainState.Enter");
    ASSERT_NE(enter, Journal().end());
    // The first manual step follows the entry directly, ahead of the state's first Execute.
    EXPECT_EQ(*(enter + 1), "IdleMainState.ManualExecute");
    Frames(60);
    // One step on entering, then one at 0.5 s and one at 1.0 s.
    EXPECT_EQ(Count("IdleMainState.ManualExecute"), 3);
    // Starting again while it runs changes nothing.
    keeper->StartCustomUpdate();
    EXPECT_EQ(engine::Runtime::RunningCoroutineCount(), 1);
    EXPECT_EQ(Count("IdleMainState.ManualExecute"), 3);
    keeper->StopCutomUpdate();
    // An id of 0 means that no routine is running.
    EXPECT_EQ(keeper->CustomUpdateCoroutine(), 0u);
    Frames(60);
    EXPECT_EQ(Count("IdleMainState.ManualExecute"), 3);
}

TEST_F(ComponentFSMTest, WithoutAPeriodNoManualStepRuns) {
    KeeperMachine* keeper = MakeKeeper();
    Frames(1);
    // With no period set this starts nothing, and storing a period afterwards does not start it
    // either. The routine has to be asked for again.
    keeper->StartCustomUpdate();
    keeper->SetUpdateFrequency(0.5f); // only stored
    Frames(60);
    EXPECT_EQ(Count("IdleMainState.ManualExecute"), 0);
    EXPECT_EQ(engine::Runtime::RunningCoroutineCount(), 0);
    keeper->StartCustomUpdate();
    // No frame has run since the call, so the first manual step happens inside StartCustomUpdate
    // itself.
    EXPECT_EQ(Count("IdleMainState.ManualExecute"), 1);
}

} // namespace componenttest
