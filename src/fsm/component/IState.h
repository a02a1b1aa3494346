#pragma once
#include <string>

#include "engine/physics/Contacts.h"
#include "engine/scene/Component.h"
#include "fsm/StateCast.h"

// The component-machine variant: the machine is itself the scene component and states hear the
// engine's callbacks directly (the penalty scene's goalkeeper runs on it).
namespace componentfsm {

class IFSM;

class IState {
public:
    virtual ~IState() = default;

    virtual const std::string& StateName() const = 0;
    virtual void SetStateName(std::string value) = 0;
    virtual IFSM* Machine() const = 0;
    virtual void SetMachine(IFSM* value) = 0;
    virtual IFSM* SuperMachine() const = 0;
    virtual void SetSuperMachine(IFSM* value) = 0;
    virtual std::string GetStateName() const = 0;

    virtual void Initialize() = 0;
    virtual void Enter() = 0;
    virtual void Execute() = 0;
    virtual void ManualExecute() = 0;
    virtual void PhysicsExecute() = 0;
    virtual void PostExecute() = 0;
    virtual void Exit() = 0;
    virtual void OnCollisionEnter(const engine::Collision& collision) = 0;
    virtual void OnCollisionStay(const engine::Collision& collision) = 0;
    virtual void OnCollisionExit(const engine::Collision& collision) = 0;
    virtual void OnTriggerEnter(engine::Collider& other) = 0;
    virtual void OnTriggerStay(engine::Collider& other) = 0;
    virtual void OnTriggerExit(engine::Collider& other) = 0;
    virtual void OnAnimatorIK(int layerIndex) = 0;
    virtual void OnAnimatorMove() = 0;

    // `Machine` as a concrete machine class; std::bad_cast when it is of another class.
    template <typename T>
    T* GetMachine() const {
        return StateCast<T>(Machine());
    }
};

} // namespace componentfsm
