#pragma once
#include <string>

#include "engine/physics/Contacts.h"
#include "fsm/StateCast.h"

class IFSM;

// A state of a machine: entered, stepped while current, exited. `Machine` is the machine that directly
// holds the state (a host or a hierarchical state); `SuperMachine` is the root host of the whole tree,
// through which a state reaches its owner entity.
class IState {
public:
    virtual ~IState() = default;

    virtual std::string StateName() const = 0;
    virtual void SetStateName(std::string value) = 0;
    virtual IFSM* Machine() const = 0;
    virtual void SetMachine(IFSM* value) = 0;
    virtual IFSM* SuperMachine() const = 0;
    virtual void SetSuperMachine(IFSM* value) = 0;

    // `Machine` / `SuperMachine` as a concrete machine class; std::bad_cast when it is of another class.
    template <typename T>
    T* GetMachine() const {
        return StateCast<T>(Machine());
    }
    template <typename T>
    T* GetSuperMachine() const {
        return StateCast<T>(SuperMachine());
    }

    // Once, after the state has been attached to its machine.
    virtual void Initialize() = 0;
    virtual void Enter() = 0;
    virtual void Execute() = 0;
    virtual void Exit() = 0;
    virtual void ManualExecute() = 0;
    virtual void PhysicsExecute() = 0;
    virtual void OnAnimatorExecuteMove() = 0;
    virtual void OnAnimatorExecuteIK(int layerIndex) = 0;
    virtual void OnCollisionStart(const engine::Collision& collision) = 0;
    virtual void OnControllerColliderCollide(const engine::ControllerColliderHit& hit) = 0;
};
