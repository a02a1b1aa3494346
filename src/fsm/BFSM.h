#pragma once
#include <string>

#include "fsm/IFSM.h"

// The machine itself: the states, the current, initial, previous and next state, and the stepping of
// the current state. Hosts and hierarchical states keep one inside and forward to it.
class BFSM : public IFSM {
public:
    using IFSM::AddState;
    using IFSM::ChangeState;
    using IFSM::GetState;
    using IFSM::SetCurrentState;
    using IFSM::SetInitialState;

    float ManualUpdateFrequency() const override { return _manualUpdateFrequency; }
    void SetManualUpdateFrequency(float seconds) override { _manualUpdateFrequency = seconds; }
    const std::string& MachineName() const override { return _machineName; }
    void SetMachineName(std::string value) override { _machineName = std::move(value); }
    StateDictionary<IState>& States() override { return _states; }
    const StateDictionary<IState>& States() const override { return _states; }

    IState* CurrentState() const override { return _currentState; }
    void SetCurrentState(IState* state) override { _currentState = state; }
    IState* InitialState() const override { return _initialState; }
    void SetInitialState(IState* state) override { _initialState = state; }
    IState* NextState() const override { return _nextState; }
    void SetNextState(IState* state) override { _nextState = state; }
    IState* PreviousState() const override { return _previousState; }
    void SetPreviousState(IState* state) override { _previousState = state; }

    // A new state's SuperMachine is this machine until Initialize attaches it to the root.
    void AddState(std::type_index type, StateFactory create) override;
    IState* GetState(std::type_index type) override;
    void ChangeState(std::type_index type) override;

    void AddStates() override {}
    void Initialize() override;

    void OnExecute() override;
    void OnManualExecute() override;
    void OnPhysicsExecute() override;
    void OnAnimatorExecuteIK(int layerIndex) override;
    void OnAnimatorExecuteMove() override;
    void OnControllerColliderCollide(const engine::ControllerColliderHit& hit) override;
    void OnCollisionStart(const engine::Collision& collision) override;

    void StartManualExecute() override {}
    void StopManualExecute() override {}

    // The machine's class name as messages show it.
    std::string ClassName() const;

private:
    StateDictionary<IState> _states;
    float _manualUpdateFrequency = 0.0f;
    std::string _machineName;
    IState* _currentState = nullptr;
    IState* _initialState = nullptr;
    IState* _nextState = nullptr;
    IState* _previousState = nullptr;
};
