#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "fsm/PeriodicRoutine.h"
#include "fsm/component/MachineCore.h"

namespace componentfsm {

// The machine as a scene component: concrete machines derive from it and register their states in
// AddStates(). It initialises itself before the first frame and hands the engine's callbacks straight
// to the current state. With UpdateFrequency > 0 (a scene setting) the current state's ManualExecute
// runs at once after start-up and then every UpdateFrequency seconds.
class BFSM : public engine::Component, public MachineCore {
public:
    using MachineCore::AddState;
    using MachineCore::ChangeState;
    using MachineCore::SetInitialState;

    // The running periodic routine, 0 when none runs.
    engine::CoroutineId CustomUpdateCoroutine() const { return _customUpdate.Id(); }

    void AddStates() override {}
    void Initialize() override;

    // Starts the periodic routine when UpdateFrequency > 0 and none runs yet.
    void StartCustomUpdate();
    void StopCutomUpdate() { _customUpdate.Stop(); }

    // --- engine hooks ---
    void Start() override { Initialize(); }
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnAnimatorIK(int layerIndex) override;
    void OnAnimatorMove() override;
    // The engine reports contact starts only (and trigger exits); these reach the current state when
    // something calls them.
    void OnCollisionStay(const engine::Collision& collision);
    void OnCollisionExit(const engine::Collision& collision);
    void OnTriggerStay(engine::Collider& other);

protected:
    void AttachNewState(IState& state) override { state.SetSuperMachine(this); }
    std::string MachineLabel() const override;

private:
    PeriodicRoutine _customUpdate;
};

} // namespace componentfsm
