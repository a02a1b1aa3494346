#pragma once
#include "fsm/BState.h"

namespace goalkeeper {

// Scoops a loose ball up into the hands, then idles, which holds it.
//
// The ball lies still at his feet while he bends for it, his hands drawn to its sides by the scoop
// animation's weight curves; it is in his hands from the animation's moment of contact, and he
// stands up to idle once the scoop has played out. Should the contact or the end of the animation
// never come (an animator busy elsewhere), he takes the ball and stands up anyway after a short
// wait, so he is never left bent over a ball. His team hears that the ball is his as he bends for
// it; told to wait before he stands up with it, he leaves the ball where it is.
class GetBall : public BState {
public:
    // The longest the keeper waits for the scoop's moment of contact before taking the ball.
    static constexpr float MaxGrabWait = 1.0f;
    // The longest he waits, with the ball taken, for the scoop animation to finish.
    static constexpr float MaxStandUpWait = 1.0f;

    void Enter() override;
    void Execute() override;
    void Exit() override;
    void OnAnimatorExecuteIK(int layerIndex) override;

    // Whether the pick-up went all the way to idling with the ball.
    bool HasHandedOver() const { return _hasHandedOver; }

    bool hasGrabbedBall = false;

private:
    void HandleInstructedToInteractWithBall();
    void HandOverToIdle();

    bool _hasHandedOver = false;
    float _grabWaitTime = 0.0f;
    float _standUpWaitTime = 0.0f;
};

} // namespace goalkeeper
