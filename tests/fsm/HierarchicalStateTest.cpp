/*
 * Tests states that are themselves machines, on a plain machine without scene or runtime, so each
 * step is called by hand. The root machine passes a step to its current state, which hands it on
 * to its own current sub-state. A sub-state knows two machines: the state that holds it and the
 * root, through which it can change the top-level state. The recording states write to the shared
 * journal, and most checks compare the order in which inner and outer states ran.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Journal.h"
#include "fsm/BFSM.h"
#include "fsm/BHState.h"
#include "fsm/BState.h"
#include "fsm/StateMachineError.h"

using namespace fsmtest;

namespace hstatetest {

struct WaitMainState : Recording<BState> {};
struct AutomaticChase : Recording<BState> {};
// Asks the root for another top-level state in the middle of its own step, but only when a test
// sets the flag.
struct ManualChase : Recording<BState> {
    // The user lets go of the ball: back to waiting, through the root machine.
    void Execute() override {
        // The step is noted before the change is requested, so the journal shows the request as
        // coming from inside Execute.
        Recording<BState>::Execute();
        // WaitMainState is registered with the root. Asking Machine() would search the sub-states
        // of ChaseBallMainState and fail.
        if (giveUp) SuperMachine()->ChangeState<WaitMainState>();
    }
    bool giveUp = false;
};
struct ChaseBallMainState : Recording<BHState> {
    void AddStates() override {
        AddState<AutomaticChase>();
        AddState<ManualChase>();
        SetInitialState<AutomaticChase>();
    }
};

// Three levels deep: a kick holds a run-up, which holds its own steps.
struct Plant : Recording<BState> {};
struct Swing : Recording<BState> {};
struct RunUp : Recording<BHState> {
    void AddStates() override {
        AddState<Plant>();
        AddState<Swing>();
        SetInitialState<Plant>();
    }
};
struct KickBallMainState : Recording<BHState> {
    void AddStates() override {
        AddState<RunUp>();
        SetInitialState<RunUp>();
    }
};

// Has a sub-state but names no initial one, so initialising any machine that holds it raises an
// error.
struct BrokenHState : Recording<BHState> {
    void AddStates() override { AddState<AutomaticChase>(); }
};

class PlayerMachine : public BFSM {
public:
    void AddStates() override {
        AddState<WaitMainState>();
        AddState<ChaseBallMainState>();
        AddState<KickBallMainState>();
        SetInitialState<WaitMainState>();
    }
};

class BrokenMachine : public BFSM {
public:
    void AddStates() override {
        AddState<WaitMainState>();
        AddState<BrokenHState>();
        SetInitialState<WaitMainState>();
    }
};

// Gives each test its own initialised machine, with WaitMainState already entered and the journal
// emptied. A test's expected entries therefore start with its own first change or step.
class HierarchicalStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        machine.Initialize();
        // A pointer to the state held by the machine. It stays usable for the whole test because
        // the machine is a member of the same fixture.
        chase = machine.GetState<ChaseBallMainState>();
        Journal().clear();
    }
    PlayerMachine machine;
    ChaseBallMainState* chase = nullptr;
};

TEST_F(HierarchicalStateTest, InitializeAttachesSubStatesToTheStateAndTheRoot) {
    AutomaticChase* automatic = chase->GetState<AutomaticChase>();
    ManualChase* manual = chase->GetState<ManualChase>();
    for (IState* sub : {static_cast<IState*>(automatic), static_cast<IState*>(manual)}) {
        // A hierarchical state is both a state and a machine. The cast selects its machine side,
        // which is what a sub-state stores as its holder.
        EXPECT_EQ(sub->Machine(), static_cast<IFSM*>(chase));
        EXPECT_EQ(sub->SuperMachine(), &machine);
    }
    EXPECT_EQ(automatic->GetMachine<ChaseBallMainState>(), chase);
    EXPECT_EQ(automatic->GetSuperMachine<PlayerMachine>(), &machine);
    // Asking for the holder as a type it does not have throws and does not return null.
    EXPECT_THROW(automatic->GetMachine<KickBallMainState>(), std::bad_cast);
    // Deeper levels reach the same root.
    Plant* plant = machine.GetState<KickBallMainState>()->GetState<RunUp>()->GetState<Plant>();
    EXPECT_EQ(plant->SuperMachine(), &machine);
    EXPECT_EQ(chase->MachineName(), "ChaseBallMainState");
    EXPECT_EQ(automatic->StateName(), "AutomaticChase");
    // Initialising picks the initial sub-state but enters nothing.
    EXPECT_EQ(chase->CurrentState(), automatic);
}

TEST_F(HierarchicalStateTest, InitialisingEntersNoSubState) {
    // The fixture has initialised its own machine, so the journal is emptied again before a second
    // machine is observed from its beginning.
    Journal().clear();
    PlayerMachine fresh;
    fresh.Initialize();
    EXPECT_EQ(Journal().back(), "WaitMainState.Enter");
    // Exactly one Enter in the whole start: that of WaitMainState. The initial sub-states at every
    // level have been chosen but not entered.
    EXPECT_EQ(std::count_if(Journal().begin(), Journal().end(),
                            [](const std::string& e) { return e.find(".Enter") != std::string::npos; }),
              1);
}

TEST_F(HierarchicalStateTest, EnteringAndLeavingRunsTheSubStateFirst) {
    machine.ChangeState<ChaseBallMainState>();
    // A change inside the hierarchical state exits and enters sub-states alone; the outer state
    // and the root note nothing.
    chase->ChangeState<ManualChase>();
    machine.ChangeState<WaitMainState>();
    EXPECT_EQ(Journal(), Entries({"WaitMainState.Exit", "AutomaticChase.Enter", "ChaseBallMainState.Enter",
                                  "AutomaticChase.Exit", "ManualChase.Enter", "ManualChase.Exit",
                                  "ChaseBallMainState.Exit", "WaitMainState.Enter"}));
    // Leaving keeps the inner machine as it was.
    EXPECT_TRUE(chase->IsCurrentState<ManualChase>());
    EXPECT_TRUE(chase->IsPreviousState<AutomaticChase>());
}

TEST_F(HierarchicalStateTest, EveryEntryStartsAgainAtTheInitialSubState) {
    machine.ChangeState<ChaseBallMainState>();
    // Leaves ManualChase as the inner current state, which the next entry must replace with
    // AutomaticChase.
    chase->ChangeState<ManualChase>();
    machine.ChangeState<WaitMainState>();
    Journal().clear();
    machine.ChangeState<ChaseBallMainState>();
    EXPECT_TRUE(chase->IsCurrentState<AutomaticChase>());
    // ManualChase had its Exit when the outer state was left, so entering again adds no second
    // one.
    EXPECT_EQ(Journal(), Entries({"WaitMainState.Exit", "AutomaticChase.Enter", "ChaseBallMainState.Enter"}));
}

TEST_F(HierarchicalStateTest, StepsReachTheCurrentSubState) {
    machine.ChangeState<ChaseBallMainState>();
    Journal().clear();
    engine::Collision collision;
    // The contact count, the layer index and the hit's move length end up in the entries.
    // "CollisionStart1" and "AnimatorIK3" thus prove that the arguments reach both levels.
    collision.contactCount = 1;
    machine.OnExecute();
    machine.OnManualExecute();
    machine.OnPhysicsExecute();
    machine.OnAnimatorExecuteIK(3);
    machine.OnAnimatorExecuteMove();
    machine.OnCollisionStart(collision);
    machine.OnControllerColliderCollide(engine::ControllerColliderHit{});
    EXPECT_EQ(Journal(), Entries({"AutomaticChase.Execute", "ChaseBallMainState.Execute",
                                  "AutomaticChase.ManualExecute", "ChaseBallMainState.ManualExecute",
                                  "AutomaticChase.PhysicsExecute", "ChaseBallMainState.PhysicsExecute",
                                  "AutomaticChase.AnimatorIK3", "ChaseBallMainState.AnimatorIK3",
                                  "AutomaticChase.AnimatorMove", "ChaseBallMainState.AnimatorMove",
                                  "AutomaticChase.CollisionStart1", "ChaseBallMainState.CollisionStart1",
                                  "AutomaticChase.ControllerHit0", "ChaseBallMainState.ControllerHit0"}));
}

TEST_F(HierarchicalStateTest, SubStateChangesTheTopLevelStateThroughTheRoot) {
    machine.ChangeState<ChaseBallMainState>();
    chase->ChangeState<ManualChase>();
    chase->GetState<ManualChase>()->giveUp = true;
    Journal().clear();
    // ManualChase requests the change while ChaseBallMainState is still inside its Execute. The
    // root exits both and enters WaitMainState at once, then control returns and the outer state
    // completes its step, although it is no longer current.
    machine.OnExecute();
    EXPECT_TRUE(machine.IsCurrentState<WaitMainState>());
    // The step that asked for the change finishes after it.
    EXPECT_EQ(Journal(), Entries({"ManualChase.Execute", "ManualChase.Exit", "ChaseBallMainState.Exit",
                                  "WaitMainState.Enter", "ChaseBallMainState.Execute"}));
}

TEST_F(HierarchicalStateTest, StateNameListsTheActiveChain) {
    EXPECT_EQ(chase->StateName(), "ChaseBallMainState\nAutomaticChase");
    // The name is built from the inner current state when asked, so it follows this change even
    // though the root is still in WaitMainState.
    chase->SetCurrentState<ManualChase>();
    EXPECT_EQ(chase->StateName(), "ChaseBallMainState\nManualChase");
    EXPECT_EQ(machine.GetState<KickBallMainState>()->StateName(), "KickBallMainState\nRunUp\nPlant");

    ChaseBallMainState loose;
    loose.SetStateName("Loose");
    // A state that was never initialised has no sub-state, so its name ends with the line break
    // and nothing after it.
    EXPECT_EQ(loose.StateName(), "Loose\n");
}

TEST_F(HierarchicalStateTest, MissingInitialSubStateNamesTheStateWithABlank) {
    BrokenMachine broken;
    try {
        broken.Initialize();
        FAIL() << "no error";
    } catch (const StateMachineError& e) {
        // Here a blank separates the state's name from the text.
        EXPECT_STREQ(e.what(),
                     "\nBrokenHState Initial state not specified.\tSpecify the initial state inside the AddStates()!!!\n");
    }
    // The failed start leaves the state registered and already named, so it can still be looked
    // up.
    EXPECT_EQ(broken.GetState<BrokenHState>()->MachineName(), "BrokenHState");
}

TEST_F(HierarchicalStateTest, UnregisteredSubStateIsReportedByTheInnerMachine) {
    machine.ChangeState<ChaseBallMainState>();
    try {
        // The root knows WaitMainState, but the inner machine searches its own sub-states alone.
        chase->ChangeState<WaitMainState>();
        FAIL() << "no error";
    } catch (const StateMachineError& e) {
        // The text starts with "BFSM", not with the name of the hierarchical state, and quotes the
        // class that was asked for.
        EXPECT_EQ(e.what(), std::string("\nBFSM could not find 'WaitMainState' in the state machine") +
                                "The given key was not present in the dictionary.");
    }
    EXPECT_TRUE(chase->IsCurrentState<AutomaticChase>());
    // In this variant a plain lookup fails with the same error type as a change of state.
    EXPECT_THROW(chase->GetState<WaitMainState>(), StateMachineError);
}

} // namespace hstatetest
