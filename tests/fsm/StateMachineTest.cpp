/*
 * Drives the state machine through a machine whose registered states each test can replace, and
 * checks what it does from the outside. The recording states append entries such as
 * "WaitMainState.Enter" to one shared journal, so comparing the journal checks both which
 * callbacks ran and in what order. A test that wants other states must assign addStates before
 * Initialize, which runs it. Start then wipes the entries made by initialisation, leaving the
 * journal to show what the test itself caused.
 */
#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

#include "Journal.h"
#include "fsm/BFSM.h"
#include "fsm/BState.h"
#include "fsm/StateMachineError.h"

using namespace fsmtest;

// Two families with states of the same class names, as the player and team machines have.
namespace infieldtest {
struct WaitMainState : Recording<BState> {};
struct ChaseBallMainState : Recording<BState> {};
// Left out of the default registrations, so tests can use it as the class the machine does not
// know.
struct KickBallMainState : Recording<BState> {};
// A state that hands over to another one as soon as it is entered.
struct RecoverFromKick : Recording<BState> {
    void Enter() override {
        // Recorded before the change is requested; otherwise this state's Enter would appear in
        // the journal after the entries of the change it triggers.
        Recording<BState>::Enter();
        Machine()->ChangeState<ChaseBallMainState>();
    }
};
} // namespace infieldtest
namespace teamtest {
// Unrelated to infieldtest::WaitMainState except for its unqualified name, so a machine that told
// states apart by that name would lose one of the two.
struct WaitMainState : Recording<BState> {};
} // namespace teamtest

namespace {

using infieldtest::ChaseBallMainState;
using infieldtest::KickBallMainState;
using infieldtest::RecoverFromKick;
using infieldtest::WaitMainState;

// Adds no behaviour. It is a separate class derived from another registered one, which lets tests
// tell an exact class match from a cast to a base.
struct SprintingChase : ChaseBallMainState {};

// A machine whose states the test chooses.
class TestMachine : public BFSM {
public:
    // The machine comes in as a parameter, so a replacement needs no captures. The initial state
    // is named after it is added, because naming an unregistered class throws StateLookupError.
    std::function<void(TestMachine&)> addStates = [](TestMachine& m) {
        m.AddState<WaitMainState>();
        m.AddState<ChaseBallMainState>();
        m.AddState<teamtest::WaitMainState>();
        m.AddState<SprintingChase>();
        m.SetInitialState<WaitMainState>();
    };
    void AddStates() override { addStates(*this); }
};

// Builds the expected lookup message. The two sentences join with no separator, so the text runs
// "...in the state machineThe given key was...".
std::string CouldNotFind(const std::string& machine, const std::string& state) {
    return "\n" + machine + " could not find '" + state + "' in the state machine" +
           "The given key was not present in the dictionary.";
}

class StateMachineTest : public ::testing::Test {
protected:
    // The journal is shared between tests, so entries left by an earlier one would break the exact
    // comparisons.
    void SetUp() override { Journal().clear(); }
    // Brings the machine to its initial state with an empty journal. Tests about initialisation
    // itself call Initialize directly, since its entries are what they check.
    void Start() {
        machine.Initialize();
        Journal().clear();
    }
    TestMachine machine;
};

TEST_F(StateMachineTest, RegisteringAClassTwiceKeepsTheFirstInstance) {
    machine.AddState<WaitMainState>();
    WaitMainState* first = machine.GetState<WaitMainState>();
    machine.AddState<WaitMainState>();
    EXPECT_EQ(machine.States().Count(), 1u);
    EXPECT_EQ(machine.GetState<WaitMainState>(), first);
    // Initialize has not run here, so adding the state is what sets its owner.
    EXPECT_EQ(first->SuperMachine(), &machine);
}

TEST_F(StateMachineTest, FamiliesSharingClassNamesAreKeptApartInRegistrationOrder) {
    Start();
    const std::vector<BState*> states = machine.GetStates<BState>();
    ASSERT_EQ(states.size(), 4u);
    // typeid on the dereferenced pointer gives the runtime class, which separates the two
    // WaitMainState classes where their names cannot.
    EXPECT_EQ(typeid(*states[0]), typeid(WaitMainState));
    EXPECT_EQ(typeid(*states[1]), typeid(ChaseBallMainState));
    EXPECT_EQ(typeid(*states[2]), typeid(teamtest::WaitMainState));
    EXPECT_EQ(typeid(*states[3]), typeid(SprintingChase));
    // Names drop the family's namespace.
    EXPECT_EQ(states[0]->StateName(), "WaitMainState");
    EXPECT_EQ(states[2]->StateName(), "WaitMainState");
    EXPECT_EQ(states[3]->StateName(), "SprintingChase");
    // The view casts every state instead of filtering: ChaseBallMainState is not a WaitMainState,
    // so the whole call throws.
    EXPECT_THROW(machine.GetStates<WaitMainState>(), std::bad_cast);
}

TEST_F(StateMachineTest, InitializeAttachesAndInitialisesEveryStateThenEntersTheInitialOne) {
    machine.Initialize();
    // Initialisation follows registration order and finishes before the initial state is entered.
    // The third entry comes from the team's state, which reads the same as the first because the
    // namespace is dropped.
    EXPECT_EQ(Journal(), Entries({"WaitMainState.Initialize", "ChaseBallMainState.Initialize", "WaitMainState.Initialize",
                                  "SprintingChase.Initialize", "WaitMainState.Enter"}));
    EXPECT_EQ(machine.MachineName(), "TestMachine");
    EXPECT_EQ(machine.CurrentState(), machine.GetState<WaitMainState>());
    for (BState* state : machine.GetStates<BState>()) {
        EXPECT_EQ(state->Machine(), &machine);
        EXPECT_EQ(state->SuperMachine(), &machine);
    }
}

TEST_F(StateMachineTest, GivenNamesAreKept) {
    machine.SetMachineName("Referee");
    // Added by hand so that it can be named before Initialize. The default addStates then
    // registers the class again, which keeps this instance and with it the name.
    machine.AddState<WaitMainState>();
    machine.GetState<WaitMainState>()->SetStateName("Waiting");
    machine.Initialize();
    EXPECT_EQ(machine.MachineName(), "Referee");
    EXPECT_EQ(machine.GetState<WaitMainState>()->StateName(), "Waiting");
}

TEST_F(StateMachineTest, MissingInitialStateFailsBeforeAnyStateIsTouched) {
    machine.addStates = [](TestMachine& m) { m.AddState<WaitMainState>(); };
    try {
        machine.Initialize();
        FAIL() << "no error";
    } catch (const StateMachineError& e) {
        EXPECT_STREQ(e.what(),
                     "\nTestMachineInitial state not specified.\tSpecify the initial state inside the AddStates()!!!\n");
    }
    // The default name is already filled in when the check fails, which is how the message can
    // begin with it.
    EXPECT_EQ(machine.MachineName(), "TestMachine");
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(machine.CurrentState(), nullptr);
}

TEST_F(StateMachineTest, ChangingToTheCurrentClassExitsAndReentersTheSameInstance) {
    Start();
    IState* wait = machine.CurrentState();
    machine.ChangeState<WaitMainState>();
    // A change to the same class is not skipped: the state is left and entered again.
    EXPECT_EQ(Journal(), Entries({"WaitMainState.Exit", "WaitMainState.Enter"}));
    EXPECT_EQ(machine.CurrentState(), wait);
    EXPECT_EQ(machine.PreviousState(), wait);
    EXPECT_EQ(machine.NextState(), nullptr);
}

TEST_F(StateMachineTest, GoingToThePreviousStateTwiceComesBack) {
    Start();
    machine.ChangeState<ChaseBallMainState>();
    // Going back is itself a change that records a new previous state, so current and previous
    // swap: Chase with Wait behind it, then Wait with Chase behind it, then Chase again.
    machine.GoToPreviousState();
    EXPECT_TRUE(machine.IsCurrentState<WaitMainState>());
    machine.GoToPreviousState();
    EXPECT_TRUE(machine.IsCurrentState<ChaseBallMainState>());
    EXPECT_TRUE(machine.IsPreviousState<WaitMainState>());
    EXPECT_EQ(Journal(), Entries({"WaitMainState.Exit", "ChaseBallMainState.Enter", "ChaseBallMainState.Exit",
                                  "WaitMainState.Enter", "WaitMainState.Exit", "ChaseBallMainState.Enter"}));
}

TEST_F(StateMachineTest, GoingBackWithNoPreviousStateDoesNothing) {
    Start();
    machine.GoToPreviousState();
    EXPECT_TRUE(machine.IsCurrentState<WaitMainState>());
    EXPECT_TRUE(Journal().empty());
}

TEST_F(StateMachineTest, ClassTestsAreExactButViewsAcceptBaseClasses) {
    Start();
    machine.ChangeState<SprintingChase>();
    EXPECT_FALSE(machine.IsCurrentState<ChaseBallMainState>());
    EXPECT_TRUE(machine.IsCurrentState<SprintingChase>());
    // The typed getter casts, so a SprintingChase can be viewed as its base even though the exact
    // test above is false.
    EXPECT_EQ(machine.GetCurrentState<ChaseBallMainState>(), machine.GetState<SprintingChase>());
    EXPECT_THROW(machine.GetCurrentState<WaitMainState>(), std::bad_cast);
    EXPECT_EQ(machine.GetPreviousState<WaitMainState>(), machine.GetState<WaitMainState>());
    EXPECT_EQ(machine.GetInitialState<WaitMainState>(), machine.GetState<WaitMainState>());
    // Same class name as the initial state but an unrelated type, so the cast fails.
    EXPECT_THROW(machine.GetInitialState<teamtest::WaitMainState>(), std::bad_cast);
}

TEST_F(StateMachineTest, EmptyMachineViewsAreNull) {
    // With no state to cast the result is null; the bad_cast is kept for a state of the wrong
    // class.
    EXPECT_EQ(machine.GetCurrentState<WaitMainState>(), nullptr);
    EXPECT_EQ(machine.GetPreviousState<WaitMainState>(), nullptr);
    EXPECT_FALSE(machine.IsCurrentState<WaitMainState>());
    // Stepping a machine with no current state does nothing.
    machine.OnExecute();
    machine.OnManualExecute();
    machine.OnPhysicsExecute();
    machine.OnAnimatorExecuteIK(0);
    machine.OnAnimatorExecuteMove();
    EXPECT_TRUE(Journal().empty());
}

TEST_F(StateMachineTest, ChangeToUnregisteredStateOverwritesPreviousAndKeepsCurrent) {
    Start();
    machine.ChangeState<ChaseBallMainState>();
    Journal().clear();
    try {
        machine.ChangeState<KickBallMainState>();
        FAIL() << "no error";
    } catch (const StateMachineError& e) {
        EXPECT_EQ(e.what(), CouldNotFind("TestMachine", "KickBallMainState"));
    }
    EXPECT_TRUE(machine.IsCurrentState<ChaseBallMainState>());
    // Previous was WaitMainState before the failed call. It is overwritten with the current state
    // before the target is looked up, so the failure leaves both naming ChaseBallMainState.
    EXPECT_TRUE(machine.IsPreviousState<ChaseBallMainState>());
    EXPECT_TRUE(Journal().empty());
}

TEST_F(StateMachineTest, LookupsOfUnregisteredStates) {
    Start();
    try {
        // GetState reports failure with the machine and state names added, unlike the two setters
        // below.
        machine.GetState<KickBallMainState>();
        FAIL() << "no error";
    } catch (const StateMachineError& e) {
        EXPECT_EQ(e.what(), CouldNotFind("TestMachine", "KickBallMainState"));
    }
    // Naming an unregistered state as initial or current is the bare lookup failure.
    try {
        machine.SetInitialState<KickBallMainState>();
        FAIL() << "no error";
    } catch (const StateLookupError& e) {
        EXPECT_STREQ(e.what(), "The given key was not present in the dictionary.");
    }
    EXPECT_THROW(machine.SetCurrentState<KickBallMainState>(), StateLookupError);
    EXPECT_TRUE(machine.IsCurrentState<WaitMainState>());
}

TEST_F(StateMachineTest, SettingStatesDirectlyEntersAndExitsNothing) {
    Start();
    machine.SetCurrentState<ChaseBallMainState>();
    EXPECT_TRUE(machine.IsCurrentState<ChaseBallMainState>());
    // Despite the word order, this makes the initial state the current one.
    machine.SetInitialStateToCurrentState();
    EXPECT_TRUE(machine.IsCurrentState<WaitMainState>());
    EXPECT_TRUE(Journal().empty());
}

TEST_F(StateMachineTest, ChangeRequestedFromEnterNestsInsideTheOuterChange) {
    machine.addStates = [](TestMachine& m) {
        m.AddState<WaitMainState>();
        m.AddState<RecoverFromKick>();
        m.AddState<ChaseBallMainState>();
        m.SetInitialState<WaitMainState>();
    };
    Start();
    machine.ChangeState<RecoverFromKick>();
    EXPECT_EQ(Journal(), Entries({"WaitMainState.Exit", "RecoverFromKick.Enter", "RecoverFromKick.Exit",
                                  "ChaseBallMainState.Enter"}));
    EXPECT_TRUE(machine.IsCurrentState<ChaseBallMainState>());
    // The outer change is still running when the inner one completes, and it must not overwrite
    // the current and previous states the inner one set.
    EXPECT_TRUE(machine.IsPreviousState<RecoverFromKick>());
    EXPECT_EQ(machine.NextState(), nullptr);
}

namespace exitchange {
bool requested = false;
struct Leaving : Recording<BState> {
    void Exit() override {
        Recording<BState>::Exit();
        // The flag is set before the nested change starts, so if that change exits this state
        // again, the second Exit sees true and returns instead of recursing.
        if (std::exchange(requested, true)) return;
        Machine()->ChangeState<KickBallMainState>();
    }
};
} // namespace exitchange

TEST_F(StateMachineTest, ChangeRequestedFromExitStillLandsOnTheOuterTarget) {
    // The flag is a namespace variable that outlives the fixture, so a repeated run in the same
    // process would otherwise never make the request.
    exitchange::requested = false;
    machine.addStates = [](TestMachine& m) {
        m.AddState<exitchange::Leaving>();
        m.AddState<KickBallMainState>();
        m.AddState<ChaseBallMainState>();
        m.SetInitialState<exitchange::Leaving>();
    };
    Start();
    machine.ChangeState<ChaseBallMainState>();
    EXPECT_TRUE(machine.IsCurrentState<ChaseBallMainState>());
    EXPECT_EQ(machine.NextState(), nullptr);
    // Just the last entry is compared; what the nested change records on the way is left open.
    EXPECT_EQ(Journal().back(), "ChaseBallMainState.Enter");
}

TEST_F(StateMachineTest, CurrentStateReceivesEveryForwardedCall) {
    Start();
    engine::Collision collision;
    // The values 2, 3 and 1 reappear at the end of the journal entries, showing that the arguments
    // reach the state along with the call.
    collision.contactCount = 2;
    engine::ControllerColliderHit hit;
    hit.moveLength = 3.0f;
    machine.OnExecute();
    machine.OnManualExecute();
    machine.OnPhysicsExecute();
    machine.OnAnimatorExecuteIK(1);
    machine.OnAnimatorExecuteMove();
    machine.OnCollisionStart(collision);
    machine.OnControllerColliderCollide(hit);
    EXPECT_EQ(Journal(), Entries({"WaitMainState.Execute", "WaitMainState.ManualExecute", "WaitMainState.PhysicsExecute",
                                  "WaitMainState.AnimatorIK1", "WaitMainState.AnimatorMove",
                                  "WaitMainState.CollisionStart2", "WaitMainState.ControllerHit3"}));
}

TEST_F(StateMachineTest, RemovedCurrentStateStaysUsableUntilTheMachineLeavesIt) {
    Start();
    machine.RemoveState<WaitMainState>();
    machine.RemoveState<KickBallMainState>(); // not registered: nothing happens
    EXPECT_FALSE(machine.ContainsState<WaitMainState>());
    EXPECT_EQ(machine.States().Count(), 3u);
    machine.OnExecute();
    machine.ChangeState<ChaseBallMainState>();
    EXPECT_EQ(Journal(), Entries({"WaitMainState.Execute", "WaitMainState.Exit", "ChaseBallMainState.Enter"}));
    machine.RemoveAllStates();
    EXPECT_TRUE(machine.States().Empty());
    // WaitMainState is still remembered as previous but no longer registered, so going back fails,
    // whereas having no previous state at all does nothing.
    EXPECT_THROW(machine.GoToPreviousState(), StateMachineError);
}

} // namespace
