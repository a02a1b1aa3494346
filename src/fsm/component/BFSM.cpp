/*
 * Runs a scene object's behaviour through one current state at a time. Start calls Initialize,
 * which has the derived class register its states, takes the initial one as current, links and
 * initialises them all, enters the current one and then starts the periodic routine. After that
 * each engine callback goes to whatever CurrentState returns, and does nothing while that is null.
 */
#include "fsm/component/BFSM.h"

#include <typeinfo>

#include "engine/core/TypeName.h"
#include "engine/scene/GameObject.h"
#include "fsm/StateMachineError.h"
#include "fsm/StateMachineMessages.h"

namespace componentfsm {

void BFSM::Initialize() {
    if (MachineName().empty()) SetMachineName(engine::ShortTypeName(typeid(*this)));
    AddStates();
    SetCurrentState(InitialState());
    // Checked ahead of the loop, so a machine left without an initial state throws before its
    // states are initialised or entered.
    if (!CurrentState())
        throw StateMachineError(StateMachineMessages::InitialStateNotSpecified(gameObject().name, false));
    StateDictionary<IState>& states = States();
    // Count is read on every pass and states are reached by index, so a state registered from
    // another's Initialize is still visited; growing the list would invalidate iterators.
    for (std::size_t i = 0; i < states.Count(); ++i) {
        IState& state = states.StateAt(i);
        // Both links are set before Initialize, so a state can use its machine there.
        state.SetMachine(this);
        state.SetSuperMachine(this);
        state.Initialize();
    }
    CurrentState()->Enter();
    StartCustomUpdate();
}

std::string BFSM::MachineLabel() const { return gameObject().name; }

void BFSM::StartCustomUpdate() {
    if (_customUpdate.Running() || UpdateFrequency() <= 0.0f) return;
    _customUpdate.Start(
        *this, "ManualExecute", [this] { return UpdateFrequency(); },
        [this] {
            // Looked up at each tick, so after a change of state the running routine serves the
            // new one without a restart.
            if (IState* current = CurrentState()) current->ManualExecute();
        });
}

void BFSM::Update() {
    if (IState* current = CurrentState()) current->Execute();
}
void BFSM::FixedUpdate() {
    if (IState* current = CurrentState()) current->PhysicsExecute();
}
void BFSM::LateUpdate() {
    if (IState* current = CurrentState()) current->PostExecute();
}
void BFSM::OnCollisionEnter(const engine::Collision& collision) {
    if (IState* current = CurrentState()) current->OnCollisionEnter(collision);
}
void BFSM::OnCollisionStay(const engine::Collision& collision) {
    if (IState* current = CurrentState()) current->OnCollisionStay(collision);
}
void BFSM::OnCollisionExit(const engine::Collision& collision) {
    if (IState* current = CurrentState()) current->OnCollisionExit(collision);
}
void BFSM::OnTriggerEnter(engine::Collider& other) {
    if (IState* current = CurrentState()) current->OnTriggerEnter(other);
}
void BFSM::OnTriggerStay(engine::Collider& other) {
    if (IState* current = CurrentState()) current->OnTriggerStay(other);
}
void BFSM::OnTriggerExit(engine::Collider& other) {
    if (IState* current = CurrentState()) current->OnTriggerExit(other);
}
void BFSM::OnAnimatorIK(int layerIndex) {
    if (IState* current = CurrentState()) current->OnAnimatorIK(layerIndex);
}
void BFSM::OnAnimatorMove() {
    if (IState* current = CurrentState()) current->OnAnimatorMove();
}

} // namespace componentfsm
