#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <type_traits>
#include <typeinfo>

#include "fsm/StateCast.h"
#include "fsm/StateDictionary.h"
#include "fsm/component/IState.h"

namespace componentfsm {

// A machine of the component variant: one state per class, keyed by the class. The typed operations sit
// on a core keyed by std::type_index; classes that override a core operation bring the typed one back
// with `using IFSM::ChangeState;` and the like.
class IFSM {
public:
    using StateFactory = std::unique_ptr<IState> (*)();

    virtual ~IFSM() = default;

    virtual float UpdateFrequency() const = 0;
    // Only stores the period; it does not start or stop anything.
    virtual void SetUpdateFrequency(float seconds) = 0;
    virtual const std::string& MachineName() const = 0;
    virtual void SetMachineName(std::string value) = 0;
    virtual StateDictionary<IState>& States() = 0;
    virtual const StateDictionary<IState>& States() const = 0;

    virtual IState* CurrentState() const = 0;
    virtual void SetCurrentState(IState* state) = 0;
    virtual IState* InitialState() const = 0;
    virtual void SetInitialState(IState* state) = 0;
    virtual IState* NextState() const = 0;
    virtual void SetNextState(IState* state) = 0;
    virtual IState* PreviousState() const = 0;
    virtual void SetPreviousState(IState* state) = 0;

    // --- the core, keyed by state class ---
    virtual void AddState(std::type_index type, StateFactory create) = 0;
    // Exits the current state and enters the registered state of that class. An unregistered class
    // throws StateMachineError after PreviousState has been overwritten, leaving the current state
    // current.
    virtual void ChangeState(std::type_index type) = 0;

    bool ContainsState(std::type_index type) const { return States().Contains(type); }
    bool IsCurrentState(std::type_index type) const { return IsOfClass(CurrentState(), type); }
    bool IsPreviousState(std::type_index type) const { return IsOfClass(PreviousState(), type); }
    // The registered state of that class; StateLookupError otherwise.
    IState* GetState(std::type_index type) const { return &States().At(type); }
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
    template <typename T>
    bool ContainsState() const {
        return ContainsState(typeid(T));
    }
    // Exact class match: a state of a subclass does not count.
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
    T* GetPreviousState() const {
        return StateCast<T>(PreviousState());
    }
    template <typename T>
    T* GetState() const {
        return StateCast<T>(GetState(typeid(T)));
    }
    template <typename T>
    void RemoveState() {
        RemoveState(typeid(T));
    }
    template <typename T>
    void ChangeState() {
        ChangeState(typeid(T));
    }

    // Changes back to the class of the previous state; with none there is nowhere to go.
    void GoToPreviousState() {
        if (IState* previous = PreviousState()) ChangeState(typeid(*previous));
    }
    void RemoveAllStates() { States().Clear(); }

    // Concrete machines register their states here and name the initial one.
    virtual void AddStates() = 0;
    virtual void Initialize() = 0;

private:
    static bool IsOfClass(const IState* state, std::type_index type) {
        return state && std::type_index(typeid(*state)) == type;
    }
};

} // namespace componentfsm
