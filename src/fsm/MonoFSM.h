#pragma once
#include <string>
#include <typeinfo>

#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "fsm/BFSM.h"
#include "fsm/IFSM.h"
#include "fsm/PeriodicRoutine.h"
#include "fsm/StateMachineError.h"
#include "fsm/StateMachineMessages.h"

// The component that attaches a machine to its owner entity (TOwner, a component on the same object)
// and feeds it the engine's calls: every frame, every physics step, the animator passes, contacts, and
// a slower periodic "manual" tick for decisions. Concrete hosts override AddStates() only.
//
// A top-level state's Machine and SuperMachine are the host, so a state reaches its owner with
// GetSuperMachine<InFieldPlayerFSM>()->Owner.
template <typename TOwner>
class MonoFSM : public engine::Component, public IFSM {
public:
    using IFSM::AddState;
    using IFSM::ChangeState;
    using IFSM::GetState;
    using IFSM::SetCurrentState;
    using IFSM::SetInitialState;

    // The owner entity, taken from the same scene object when the host comes alive.
    TOwner* Owner = nullptr;

    // The running manual routine, 0 when none runs.
    engine::CoroutineId ManualCoroutine() const { return _manualRoutine.Id(); }

    // --- engine hooks ---
    void Awake() override { Owner = GetComponent<TOwner>(); }
    void Start() override {
        // Objects built outside a scene builder wake each component as it is added; an owner added
        // after its host is picked up here.
        if (!Owner) Owner = GetComponent<TOwner>();
        Initialize();
    }
    void Update() override { OnExecute(); }
    void FixedUpdate() override { OnPhysicsExecute(); }
    void OnAnimatorIK(int layerIndex) override { OnAnimatorExecuteIK(layerIndex); }
    void OnAnimatorMove() override { OnAnimatorExecuteMove(); }
    void OnControllerColliderHit(const engine::ControllerColliderHit& hit) override {
        OnControllerColliderCollide(hit);
    }
    void OnCollisionEnter(const engine::Collision& collision) override { OnCollisionStart(collision); }

    // --- the host's own operations ---
    void AddStates() override {}

    // The machine's start-up on the inner machine's data, in the host's name: the host's class names
    // the machine and the messages, top-level states hang off the host, and the manual tick starts
    // once the initial state has been entered.
    void Initialize() override {
        const std::string className = engine::ShortTypeName(typeid(*this));
        if (_fsm.MachineName().empty()) _fsm.SetMachineName(className);
        AddStates();
        _fsm.SetCurrentState(_fsm.InitialState());
        if (!_fsm.CurrentState())
            throw StateMachineError(StateMachineMessages::InitialStateNotSpecified(className, false));
        StateDictionary<IState>& states = _fsm.States();
        for (std::size_t i = 0; i < states.Count(); ++i) {
            IState& state = states.StateAt(i);
            state.SetMachine(this);
            state.SetSuperMachine(this);
            state.Initialize();
        }
        _fsm.CurrentState()->Enter();
        StartManualExecute();
    }

    // Starts the periodic manual tick when the frequency is positive and none runs yet. The first tick
    // happens at once.
    void StartManualExecute() override {
        if (_manualRoutine.Running() || _fsm.ManualUpdateFrequency() <= 0.0f) return;
        _manualRoutine.Start(
            *this, "ManualExecute", [this] { return _fsm.ManualUpdateFrequency(); }, [this] { OnManualExecute(); });
    }

    void StopManualExecute() override { _manualRoutine.Stop(); }

    // Sets the tick period; starts the tick when none runs.
    void SetUpdateFrequency(float value) {
        _fsm.SetManualUpdateFrequency(value);
        if (!_manualRoutine.Running()) StartManualExecute();
    }

    // --- everything else forwards to the inner machine ---
    float ManualUpdateFrequency() const override { return _fsm.ManualUpdateFrequency(); }
    void SetManualUpdateFrequency(float seconds) override { _fsm.SetManualUpdateFrequency(seconds); }
    const std::string& MachineName() const override { return _fsm.MachineName(); }
    void SetMachineName(std::string value) override { _fsm.SetMachineName(std::move(value)); }
    StateDictionary<IState>& States() override { return _fsm.States(); }
    const StateDictionary<IState>& States() const override { return _fsm.States(); }

    IState* CurrentState() const override { return _fsm.CurrentState(); }
    void SetCurrentState(IState* state) override { _fsm.SetCurrentState(state); }
    IState* InitialState() const override { return _fsm.InitialState(); }
    void SetInitialState(IState* state) override { _fsm.SetInitialState(state); }
    IState* NextState() const override { return _fsm.NextState(); }
    void SetNextState(IState* state) override { _fsm.SetNextState(state); }
    IState* PreviousState() const override { return _fsm.PreviousState(); }
    void SetPreviousState(IState* state) override { _fsm.SetPreviousState(state); }

    void AddState(std::type_index type, StateFactory create) override { _fsm.AddState(type, create); }
    IState* GetState(std::type_index type) override { return _fsm.GetState(type); }
    void ChangeState(std::type_index type) override { _fsm.ChangeState(type); }

    void OnExecute() override { _fsm.OnExecute(); }
    void OnManualExecute() override { _fsm.OnManualExecute(); }
    void OnPhysicsExecute() override { _fsm.OnPhysicsExecute(); }
    void OnAnimatorExecuteIK(int layerIndex) override { _fsm.OnAnimatorExecuteIK(layerIndex); }
    void OnAnimatorExecuteMove() override { _fsm.OnAnimatorExecuteMove(); }
    void OnControllerColliderCollide(const engine::ControllerColliderHit& hit) override {
        _fsm.OnControllerColliderCollide(hit);
    }
    void OnCollisionStart(const engine::Collision& collision) override { _fsm.OnCollisionStart(collision); }

private:
    BFSM _fsm;
    PeriodicRoutine _manualRoutine;
};
