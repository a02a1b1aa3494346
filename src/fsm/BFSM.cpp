/*
 * Keeps states by class and passes steps and contacts to the current one. Initialize registers,
 * attaches and enters them; after that ChangeState moves between them. Hosts and hierarchical
 * states reuse the switching and stepping but run start-up loops of their own.
 */
#include "fsm/BFSM.h"

#include <typeinfo>

#include "engine/core/TypeName.h"
#include "fsm/StateMachineError.h"
#include "fsm/StateMachineMessages.h"

// typeid sees the runtime class: a derived machine reports its own name, an inner one held by a
// host reports BFSM.
std::string BFSM::ClassName() const { return engine::ShortTypeName(typeid(*this)); }

void BFSM::AddState(std::type_index type, StateFactory create) {
    // The first registration wins; for a duplicate, the factory is not even called.
    if (_states.Contains(type)) return;
    IState& state = _states.Add(type, create());
    state.SetSuperMachine(this);
}

IState* BFSM::GetState(std::type_index type) {
    if (IState* state = _states.Find(type)) return state;
    throw StateMachineError(StateMachineMessages::CouldNotFind(ClassName(), type));
}

void BFSM::ChangeState(std::type_index type) {
    _previousState = _currentState;
    IState* target = _states.Find(type);
    if (!target) throw StateMachineError(StateMachineMessages::CouldNotFind(ClassName(), type));
    _nextState = target;
    if (_currentState) _currentState->Exit();
    // The target is held locally: a change requested from inside Exit has already run to its end and
    // cleared NextState, and this change still has to land on its own target.
    _currentState = target;
    _nextState = nullptr;
    // Entering comes last, so a change requested inside Enter finds NextState cleared and its
    // result is not overwritten here.
    _currentState->Enter();
}

void BFSM::Initialize() {
    const std::string className = ClassName();
    if (_machineName.empty()) _machineName = className;
    AddStates();
    _currentState = _initialState;
    // AddStates must have named an initial state by now, or no state gets initialised.
    if (!_currentState) throw StateMachineError(StateMachineMessages::InitialStateNotSpecified(className, false));
    for (std::size_t i = 0; i < _states.Count(); ++i) {
        IState& state = _states.StateAt(i);
        state.SetMachine(this);
        state.SetSuperMachine(this);
        state.Initialize();
    }
    // Every state is initialised by now, so Enter may already change to a sibling.
    _currentState->Enter();
}

void BFSM::OnExecute() {
    if (_currentState) _currentState->Execute();
}
void BFSM::OnManualExecute() {
    if (_currentState) _currentState->ManualExecute();
}
void BFSM::OnPhysicsExecute() {
    if (_currentState) _currentState->PhysicsExecute();
}
void BFSM::OnAnimatorExecuteIK(int layerIndex) {
    if (_currentState) _currentState->OnAnimatorExecuteIK(layerIndex);
}
void BFSM::OnAnimatorExecuteMove() {
    if (_currentState) _currentState->OnAnimatorExecuteMove();
}
void BFSM::OnControllerColliderCollide(const engine::ControllerColliderHit& hit) {
    if (_currentState) _currentState->OnControllerColliderCollide(hit);
}
void BFSM::OnCollisionStart(const engine::Collision& collision) {
    if (_currentState) _currentState->OnCollisionStart(collision);
}
