/*
 * Supplies the name, the two machine links and empty handlers, so a concrete state overrides just
 * the steps it needs. A machine sets the links, calls Initialize and later Enter, then forwards
 * steps and callbacks while the state is current.
 */
#pragma once
#include <string>

#include "fsm/component/IState.h"

namespace componentfsm {

// Base of the component variant's states; every operation does nothing by default.
class BState : public IState {
public:
    const std::string& StateName() const override { return _stateName; }
    void SetStateName(std::string value) override { _stateName = std::move(value); }
    IFSM* Machine() const override { return _machine; }
    void SetMachine(IFSM* value) override { _machine = value; }
    IFSM* SuperMachine() const override { return _superMachine; }
    void SetSuperMachine(IFSM* value) override { _superMachine = value; }
    // Hierarchical states override this to add their sub-state's name, while StateName stays the
    // plain one.
    std::string GetStateName() const override { return _stateName; }

    // A state without a name is named after its class.
    void Initialize() override;
    void Enter() override {}
    void Execute() override {}
    void ManualExecute() override {}
    void PhysicsExecute() override {}
    void PostExecute() override {}
    void Exit() override {}
    void OnCollisionEnter(const engine::Collision& collision) override {}
    void OnCollisionStay(const engine::Collision& collision) override {}
    void OnCollisionExit(const engine::Collision& collision) override {}
    void OnTriggerEnter(engine::Collider& other) override {}
    void OnTriggerStay(engine::Collider& other) override {}
    void OnTriggerExit(engine::Collider& other) override {}
    void OnAnimatorIK(int layerIndex) override {}
    void OnAnimatorMove() override {}

private:
    // Empty counts as unnamed, and Initialize then fills it in.
    std::string _stateName;
    // Plain pointers to machines this state does not own; null until they are set from outside.
    IFSM* _machine = nullptr;
    IFSM* _superMachine = nullptr;
};

} // namespace componentfsm
