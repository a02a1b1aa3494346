#pragma once
#include "engine/animation/AnimationEventBindings.h"
#include "engine/scene/Component.h"

class Player;

// Sits on the player's animated model and passes what the animator reports on to the player: the
// kick, throw and catch moment of an animation ("Invoke_InteractWithBall"), a goalkeeper's return to
// idle at the end of getting up ("GoToIdleState"), and the animator's root-motion and IK passes,
// which go to the goalkeeper's machine for a goalkeeper and to the in-field machine otherwise.
//
// The animator calls the components of its own object directly, so a machine on the same object as
// the animator already gets those passes; they are only relayed to a machine on another object (a
// model below the player's object), never twice.
class PlayerAnimationEvents : public engine::Component, public engine::AnimationEventReceiver {
public:
    // The player the model belongs to; found on this object or above it when not set.
    Player* Owner = nullptr;

    void Invoke_InteractWithBall();
    void GoToIdleState();

    void Awake() override;
    void OnAnimatorIK(int layerIndex) override;
    void OnAnimatorMove() override;
    void BindAnimationEvents(engine::AnimationEventBindings& bindings) override;

private:
    Player* ResolveOwner();
    // The machine that should get the animator passes, or null when there is none or it sits on this
    // object (and so gets them from the animator itself).
    class IFSM* RelayTarget();
};
