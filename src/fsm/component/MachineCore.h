#pragma once
#include <string>

#include "fsm/component/IFSM.h"

namespace componentfsm {

// What the component machine and the hierarchical state share: the states, the four state references,
// the period and the name, and the change of state. They differ in how a new state is attached and in
// whom a missing state is reported against.
class MachineCore : public IFSM {
public:
    using IFSM::AddState;
    using IFSM::ChangeState;
    using IFSM::SetInitialState;

    float UpdateFrequency() const override { return _updateFrequency; }
    void SetUpdateFrequency(float seconds) override { _updateFrequency = seconds; }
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

    void AddState(std::type_index type, StateFactory create) override;
    void ChangeState(std::type_index type) override;

protected:
    // Sets a newly registered state's Machine and SuperMachine.
    virtual void AttachNewState(IState& state) = 0;
    // The name a missing state is reported against.
    virtual std::string MachineLabel() const = 0;

private:
    StateDictionary<IState> _states;
    float _updateFrequency = 0.0f;
    std::string _machineName;
    IState* _currentState = nullptr;
    IState* _initialState = nullptr;
    IState* _nextState = nullptr;
    IState* _previousState = nullptr;
};

} // namespace componentfsm
