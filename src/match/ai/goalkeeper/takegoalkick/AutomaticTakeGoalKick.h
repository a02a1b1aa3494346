#pragma once
#include <optional>

#include "engine/math/Math.h"
#include "fsm/BState.h"
#include "match/entities/Pass.h"

class Ball;
class Player;

namespace goalkeeper {

// Chooses a receiver and kicks the goal kick to him.
//
// For a short while only a safe pass will do, then any pass; with nobody the evaluation accepts,
// the nearest team-mate. The ball stays on the goal-kick spot until the kick, which happens at the
// kick animation's moment of contact, or shortly after the run-up began should that moment never
// come, and only once. The kick never aims beyond the touch lines: the home side's long ball out to
// the wing (40 from the middle, past the touch lines) is brought in to 25.
class AutomaticTakeGoalKick : public BState {
public:
    // The longest the keeper holds out for a safe pass.
    static constexpr float MaxSafePassWait = 0.5f;
    // The longest the kick waits for the animation's moment of contact.
    static constexpr float MaxKickTime = 1.0f;
    // A target wider than the touch lines is brought in to this distance from the middle.
    static constexpr float TouchLineX = 30.0f;
    static constexpr float WideTargetX = 25.0f;
    // The home side's long ball out to the wing when nobody is free.
    static constexpr float WingTargetX = 40.0f;

    void Enter() override;
    void Execute() override;
    void Exit() override;
    // Once the kick has begun, the animation's weight curves draw the feet and hands to the back of
    // the ball.
    void OnAnimatorExecuteIK(int layerIndex) override;

    bool IsValidPlayerFound() const { return _isValidPlayerFound; }
    bool IsTakeGoalKickAnimationTriggered() const { return _isTakeGoalKickAnimationTriggered; }
    bool HasKicked() const { return _hasKicked; }
    const std::optional<::Pass>& PlannedPass() const { return _pass; }

    // The kick's target kept between the touch lines.
    static engine::Vec3 KeepInsideTouchLines(const engine::Vec3& target);
    // The ball lies still on the goal-kick spot.
    static void HoldBallOnSpot(::Ball& ball);

private:
    void FindReceiver(::Player& owner);
    void Kick();
    void HandleInstructedToInteractWithBall();

    bool _isValidPlayerFound = false;
    bool _isTakeGoalKickAnimationTriggered = false;
    bool _hasKicked = false;
    float _waitTime = 0.0f;
    float _kickTime = 0.0f;
    std::optional<::Pass> _pass;
};

} // namespace goalkeeper
