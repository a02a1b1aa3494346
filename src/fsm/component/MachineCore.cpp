#include "fsm/component/MachineCore.h"

#include "fsm/StateMachineError.h"

namespace componentfsm {

void MachineCore::AddState(std::type_index type, StateFactory create) {
    if (_states.Contains(type)) return;
    AttachNewState(_states.Add(type, create()));
}

void MachineCore::ChangeState(std::type_index type) {
    _previousState = _currentState;
    IState* target = _states.Find(type);
    if (!target)
        throw StateMachineError("\n" + MachineLabel() + " could not be found in the state machine" +
                                kStateLookupFailureMessage);
    _nextState = target;
    if (_currentState) _currentState->Exit();
    // Held locally: a change requested from inside Exit has already landed and cleared NextState.
    _currentState = target;
    _nextState = nullptr;
    _currentState->Enter();
}

} // namespace componentfsm
