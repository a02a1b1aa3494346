#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/physics/Contacts.h"
#include "fsm/IState.h"
#include "fsm/StateCast.h"
#include "fsm/StateDictionary.h"

// A state machine: one instance per state class, keyed by the class. The typed operations
// (AddState<T>(), ChangeState<T>() ...) sit on a small core keyed by std::type_index, so hosts and
// hierarchical states can forward the core to an inner machine.
//
// Classes that override a core operation hide the typed one of the same name; they bring it back with
// `using IFSM::ChangeState;` and the like.
class IFSM {
public:
    using StateFactory = std::unique_ptr<IState> (*)();

    virtual ~IFSM() = default;

    virtual float ManualUpdateFrequency() const = 0;
    virtual void SetManualUpdateFrequency(float seconds) = 0;
    virtual const std::string& MachineName() const = 0;
    virtual void SetMachineName(std::string value) = 0;
    virtual StateDictionary<IState>& States() = 0;
    virtual const StateDictionary<IState>& States() const = 0;

    virtual void OnAnimatorExecuteIK(int layerIndex) = 0;
    virtual void OnControllerColliderCollide(const engine::ControllerColliderHit& hit) = 0;
    virtual void OnCollisionStart(const engine::Collision& collision) = 0;
    virtual void OnAnimatorExecuteMove() = 0;

    virtual IState* CurrentState() const = 0;
    virtual void SetCurrentState(IState* state) = 0;
    virtual IState* InitialState() const = 0;
    virtual void SetInitialState(IState* state) = 0;
    virtual IState* NextState() const = 0;
    virtual void SetNextState(IState* state) = 0;
    virtual IState* PreviousState() const = 0;
    virtual void SetPreviousState(IState* state) = 0;

    // --- the core, keyed by state class ---

    // Registers a state made by `create` under `type`, unless that class is registered already.
    virtual void AddState(std::type_index type, StateFactory create) = 0;
    // The registered state of that class; otherwise StateMachineError with the "could not find" text.
    virtual IState* GetState(std::type_index type) = 0;
    // Exits the current state and enters the registered state of that class (the same one again when
    // it is the current class). An unregistered class throws StateMachineError after PreviousState has
    // been overwritten, leaving the current state current.
    virtual void ChangeState(std::type_index type) = 0;

    bool ContainsState(std::type_index type) const { return States().Contains(type); }
    // Exact class match: a state of a subclass does not count.
    bool IsCurrentState(std::type_index type) const { return IsOfClass(CurrentState(), type); }
    bool IsPreviousState(std::type_index type) const { return IsOfClass(PreviousState(), type); }
    void RemoveState(std::type_index type) { States().Remove(type); }

    // --- typed operations ---

    template <typename T>
    void AddState() {
        static_assert(std::is_base_of_v<IState, T>, "a machine holds states only");
        AddState(typeid(T), []() -> std::unique_ptr<IState> { return std::make_unique<T>(); });
    }
    template <typename T>
    void SetInitialState() {
        SetInitialState(&States().At(typeid(T)));
    }
    // Makes T current without exiting or entering anything.
    template <typename T>
    void SetCurrentState() {
        SetCurrentState(&States().At(typeid(T)));
    }
    template <typename T>
    void RemoveState() {
        RemoveState(typeid(T));
    }
    template <typename T>
    bool ContainsState() const {
        return ContainsState(typeid(T));
    }
    template <typename T>
    bool IsCurrentState() const {
        return IsCurrentState(typeid(T));
    }
    template <typename T>
    bool IsPreviousState() const {
        return IsPreviousState(typeid(T));
    }
    // The state as a T, null when there is none; std::bad_cast when it is not a T.
    template <typename T>
    T* GetCurrentState() const {
        return StateCast<T>(CurrentState());
    }
    template <typename T>
    T* GetInitialState() const {
        return StateCast<T>(InitialState());
    }
    template <typename T>
    T* GetPreviousState() const {
        return StateCast<T>(PreviousState());
    }
    // The registered T (never null); otherwise StateMachineError with the "could not find" text.
    template <typename T>
    T* GetState() {
        return StateCast<T>(GetState(typeid(T)));
    }
    // Every registered state as a T, in registration order; std::bad_cast when one is not a T.
    template <typename T>
    std::vector<T*> GetStates() const {
        std::vector<T*> result;
        result.reserve(States().Count());
        for (const auto& entry : States()) result.push_back(StateCast<T>(entry.second.get()));
        return result;
    }
    template <typename T>
    void ChangeState() {
        ChangeState(typeid(T));
    }

    // Makes the initial state current without exiting or entering anything.
    void SetInitialStateToCurrentState() { SetCurrentState(InitialState()); }
    // Changes back to the class of the previous state; with no previous state there is nowhere to go
    // and nothing happens.
    void GoToPreviousState() {
        if (IState* previous = PreviousState()) ChangeState(typeid(*previous));
    }
    void RemoveAllStates() { States().Clear(); }

    // Concrete machines register their states here and name the initial one.
    virtual void AddStates() = 0;
    // Registers the states, attaches and initialises them, and enters the initial state.
    virtual void Initialize() = 0;

    // Step the current state, when there is one.
    virtual void OnExecute() = 0;
    virtual void OnManualExecute() = 0;
    virtual void OnPhysicsExecute() = 0;

    virtual void StartManualExecute() = 0;
    virtual void StopManualExecute() = 0;

private:
    static bool IsOfClass(const IState* state, std::type_index type) {
        return state && std::type_index(typeid(*state)) == type;
    }
};
