#pragma once
#include <string>

#include "fsm/component/BState.h"
#include "fsm/component/MachineCore.h"

namespace componentfsm {

// A state that holds sub-states of its own. Registering a sub-state attaches it at once: its Machine is
// this state and its SuperMachine this state's SuperMachine. Every entry starts again at the initial
// sub-state; the steps and callbacks go to the current sub-state.
class BHState : public BState, public MachineCore {
public:
    using MachineCore::AddState;
    using MachineCore::ChangeState;
    using MachineCore::SetInitialState;

    // The machine name, a line break, then the current sub-state's name.
    std::string GetStateName() const override;

    void AddStates() override {}
    void Initialize() override;
    void Enter() override;
    void Exit() override;
    void Execute() override;
    void ManualExecute() override;
    void PhysicsExecute() override;
    void PostExecute() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnAnimatorIK(int layerIndex) override;
    void OnAnimatorMove() override;

protected:
    void AttachNewState(IState& state) override;
    std::string MachineLabel() const override { return MachineName(); }
};

} // namespace componentfsm
