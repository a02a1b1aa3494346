/*
 * Runs a state's life on an inner machine. Initialize prepares the sub-states without entering
 * any; Enter and Exit then pass to the current one.
 */
#include "fsm/BHState.h"

#include <typeinfo>

#include "engine/core/TypeName.h"
#include "fsm/StateMachineError.h"
#include "fsm/StateMachineMessages.h"

std::string BHState::StateName() const {
    const IState* current = _fsm.CurrentState();
    return _stateName + "\n" + (current ? current->StateName() : std::string());
}

void BHState::Initialize() {
    const std::string className = engine::ShortTypeName(typeid(*this));
    if (_stateName.empty()) _stateName = className;
    if (_fsm.MachineName().empty()) _fsm.SetMachineName(className);
    AddStates();
    _fsm.SetCurrentState(_fsm.InitialState());
    if (!_fsm.CurrentState()) throw StateMachineError(StateMachineMessages::InitialStateNotSpecified(className, true));
    StateDictionary<IState>& states = _fsm.States();
    for (std::size_t i = 0; i < states.Count(); ++i) {
        IState& state = states.StateAt(i);
        state.SetMachine(this);
        // The root is passed down unchanged, so this state's own SuperMachine must be set before
        // Initialize.
        state.SetSuperMachine(SuperMachine());
        state.Initialize();
    }
}

void BHState::Enter() {
    _fsm.SetCurrentState(_fsm.InitialState());
    if (IState* current = _fsm.CurrentState()) current->Enter();
}

void BHState::Exit() {
    // The sub-state stays current after its Exit; the next Enter resets it to the initial one.
    if (IState* current = _fsm.CurrentState()) current->Exit();
}
