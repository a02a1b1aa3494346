#pragma once
#include "engine/animation/AnimationEventBindings.h"
#include "engine/scene/Component.h"

namespace penalty {

class GoalKeeper;

// Sits on the shoot-out keeper's animated model: the end of getting up ("GoToIdleState") sends the
// keeper back to idle, and the animator's root-motion and IK passes go on to the keeper's machine,
// which sits on the keeper's object above the model.
class GoalKeeperAnimationEvents : public engine::Component, public engine::AnimationEventReceiver {
public:
    // The keeper the model belongs to; found on this object or above it when not set.
    GoalKeeper* Owner = nullptr;

    void GoToIdleState();
    // Bound to nothing: the keeper has no sleeping state.
    void GoToSleepState() {}

    void Awake() override;
    void OnAnimatorIK(int layerIndex) override;
    void OnAnimatorMove() override;
    void BindAnimationEvents(engine::AnimationEventBindings& bindings) override;

private:
    GoalKeeper* ResolveOwner();
    // The keeper's machine when it sits on another object than this one (else the animator calls it
    // itself).
    class GoalKeeperFSM* RelayTarget();
};

} // namespace penalty
