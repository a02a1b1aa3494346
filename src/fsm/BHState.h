#pragma once
#include <string>

#include "fsm/BFSM.h"
#include "fsm/BState.h"
#include "fsm/IHState.h"

// A state that is a machine of sub-states. Its machine operations forward to an inner BFSM; stepping
// the state steps the current sub-state. Every entry starts again at the initial sub-state.
//
// Sub-states switch to a sibling with Machine()->ChangeState<Sibling>() and change the entity's
// top-level state with SuperMachine()->ChangeState<TopLevelState>().
class BHState : public BState, public IHState {
public:
    using IFSM::AddState;
    using IFSM::ChangeState;
    using IFSM::GetState;
    using IFSM::SetCurrentState;
    using IFSM::SetInitialState;

    // Its own name, a line break, then the current sub-state's name ("ChaseBallMainState\nManualChase").
    std::string StateName() const override;

    // --- as a state ---
    void Initialize() override;
    void Enter() override;
    void Exit() override;
    void Execute() override { _fsm.OnExecute(); }
    void ManualExecute() override { _fsm.OnManualExecute(); }
    void PhysicsExecute() override { _fsm.OnPhysicsExecute(); }
    void OnAnimatorExecuteMove() override { _fsm.OnAnimatorExecuteMove(); }
    void OnAnimatorExecuteIK(int layerIndex) override { _fsm.OnAnimatorExecuteIK(layerIndex); }
    void OnCollisionStart(const engine::Collision& collision) override { _fsm.OnCollisionStart(collision); }
    void OnControllerColliderCollide(const engine::ControllerColliderHit& hit) override {
        _fsm.OnControllerColliderCollide(hit);
    }

    // --- as a machine, all forwarded to the inner one ---
    float ManualUpdateFrequency() const override { return _fsm.ManualUpdateFrequency(); }
    void SetManualUpdateFrequency(float seconds) override { _fsm.SetManualUpdateFrequency(seconds); }
    const std::string& MachineName() const override { return _fsm.MachineName(); }
    void SetMachineName(std::string value) override { _fsm.SetMachineName(std::move(value)); }
    StateDictionary<IState>& States() override { return _fsm.States(); }
    const StateDictionary<IState>& States() const override { return _fsm.States(); }

    IState* CurrentState() const override { return _fsm.CurrentState(); }
    void SetCurrentState(IState* state) override { _fsm.SetCurrentState(state); }
    IState* InitialState() const override { return _fsm.InitialState(); }
    void SetInitialState(IState* state) override { _fsm.SetInitialState(state); }
    IState* NextState() const override { return _fsm.NextState(); }
    void SetNextState(IState* state) override { _fsm.SetNextState(state); }
    IState* PreviousState() const override { return _fsm.PreviousState(); }
    void SetPreviousState(IState* state) override { _fsm.SetPreviousState(state); }

    void AddState(std::type_index type, StateFactory create) override { _fsm.AddState(type, create); }
    IState* GetState(std::type_index type) override { return _fsm.GetState(type); }
    void ChangeState(std::type_index type) override { _fsm.ChangeState(type); }

    // Concrete hierarchical states register their sub-states here.
    void AddStates() override {}

    void OnExecute() override { _fsm.OnExecute(); }
    void OnManualExecute() override { _fsm.OnManualExecute(); }
    void OnPhysicsExecute() override { _fsm.OnPhysicsExecute(); }

    // The manual tick comes from the root host; a hierarchical state has no routine of its own.
    void StartManualExecute() override {}
    void StopManualExecute() override {}

private:
    BFSM _fsm;
};
