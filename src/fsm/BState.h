#pragma once
#include <string>

#include "fsm/IState.h"

// Base of every leaf state. Every step does nothing; concrete states override what they need and call
// the base operation first.
class BState : public virtual IState {
public:
    std::string StateName() const override { return _stateName; }
    void SetStateName(std::string value) override { _stateName = std::move(value); }
    IFSM* Machine() const override { return _machine; }
    void SetMachine(IFSM* value) override { _machine = value; }
    IFSM* SuperMachine() const override { return _superMachine; }
    void SetSuperMachine(IFSM* value) override { _superMachine = value; }

    // A state without a name is named after its class ("WaitMainState", without the family's namespace).
    void Initialize() override;
    void Enter() override {}
    void Execute() override {}
    void Exit() override {}
    void ManualExecute() override {}
    void PhysicsExecute() override {}
    void OnAnimatorExecuteMove() override {}
    void OnAnimatorExecuteIK(int layerIndex) override {}
    void OnCollisionStart(const engine::Collision& collision) override {}
    void OnControllerColliderCollide(const engine::ControllerColliderHit& hit) override {}

protected:
    std::string _stateName;

private:
    IFSM* _machine = nullptr;
    IFSM* _superMachine = nullptr;
};
