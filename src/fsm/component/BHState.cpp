/*
 * Makes a state act as a machine nested in another. Initialize registers and initialises the
 * sub-states but enters none; Enter then selects the initial sub-state and enters it, and later
 * steps and callbacks pass down through CurrentState, level by level when states are nested
 * deeper. Sub-states copy this state's SuperMachine when they are registered, so it has to be set
 * before Initialize.
 */
#include "fsm/component/BHState.h"

#include <typeinfo>

#include "engine/core/TypeName.h"
#include "fsm/StateMachineError.h"

namespace componentfsm {

std::string BHState::GetStateName() const {
    const IState* current = CurrentState();
    // Nesting adds lines: Attack holding Dribble holding Run gives those three names on three
    // lines. With no current sub-state the text ends after the line break.
    return MachineName() + "\n" + (current ? current->GetStateName() : std::string());
}

void BHState::AttachNewState(IState& state) {
    state.SetMachine(this);
    state.SetSuperMachine(SuperMachine());
}

void BHState::Initialize() {
    BState::Initialize();
    if (MachineName().empty()) SetMachineName(engine::ShortTypeName(typeid(*this)));
    AddStates();
    // Lets the check below catch a missing initial sub-state during start-up; nothing is entered
    // until Enter.
    SetCurrentState(InitialState());
    if (!CurrentState())
        throw StateMachineError("\n" + MachineName() +
                                ".nextState is null on Initialize()!\tDid you forget to call SetInitialState()?\n");
    StateDictionary<IState>& states = States();
    // A sub-state that is itself hierarchical registers and initialises its own sub-states inside
    // this call.
    for (std::size_t i = 0; i < states.Count(); ++i) states.StateAt(i).Initialize();
}

void BHState::Enter() {
    SetCurrentState(InitialState());
    if (IState* current = CurrentState()) current->Enter();
}

void BHState::Exit() {
    // CurrentState is kept after leaving, so GetStateName still reports the last sub-state until
    // Enter resets it.
    if (IState* current = CurrentState()) current->Exit();
}
void BHState::Execute() {
    if (IState* current = CurrentState()) current->Execute();
}
void BHState::ManualExecute() {
    if (IState* current = CurrentState()) current->ManualExecute();
}
void BHState::PhysicsExecute() {
    if (IState* current = CurrentState()) current->PhysicsExecute();
}
void BHState::PostExecute() {
    if (IState* current = CurrentState()) current->PostExecute();
}
void BHState::OnCollisionEnter(const engine::Collision& collision) {
    if (IState* current = CurrentState()) current->OnCollisionEnter(collision);
}
void BHState::OnCollisionStay(const engine::Collision& collision) {
    if (IState* current = CurrentState()) current->OnCollisionStay(collision);
}
void BHState::OnCollisionExit(const engine::Collision& collision) {
    if (IState* current = CurrentState()) current->OnCollisionExit(collision);
}
void BHState::OnTriggerEnter(engine::Collider& other) {
    if (IState* current = CurrentState()) current->OnTriggerEnter(other);
}
void BHState::OnTriggerStay(engine::Collider& other) {
    if (IState* current = CurrentState()) current->OnTriggerStay(other);
}
void BHState::OnTriggerExit(engine::Collider& other) {
    if (IState* current = CurrentState()) current->OnTriggerExit(other);
}
void BHState::OnAnimatorIK(int layerIndex) {
    if (IState* current = CurrentState()) current->OnAnimatorIK(layerIndex);
}
void BHState::OnAnimatorMove() {
    if (IState* current = CurrentState()) current->OnAnimatorMove();
}

} // namespace componentfsm
