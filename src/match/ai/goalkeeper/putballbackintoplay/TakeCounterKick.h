#pragma once
#include <optional>

#include "fsm/BState.h"
#include "match/entities/Pass.h"

namespace engine {
class Transform;
}

class Ball;
class Player;

namespace goalkeeper {

// Finds a team-mate, turns to him and throws him the ball.
//
// The receiver is the one the keeper's pass evaluation picks: for a short while only a safe pass
// will do, then any pass; with nobody to pass to, the nearest team-mate, and with no team-mate at
// all the ball is thrown out in front. The throw lets go of the ball at the throw animation's
// moment of release, or shortly after the throw began should that moment never come, and only
// once. Leaving the state while the ball is still in his hands drops it at the keeper's feet.
class TakeCounterKick : public BState {
public:
    // Within this angle the keeper faces his receiver well enough to throw.
    static constexpr float FacingAngle = 15.0f;
    // The longest the keeper turns towards his receiver before throwing anyway.
    static constexpr float MaxTurnTime = 1.0f;
    // The longest a throw waits for the animation's release moment.
    static constexpr float MaxThrowTime = 1.0f;
    // The longest the keeper holds out for a safe pass.
    static constexpr float MaxSafePassWait = 0.5f;
    // Long passes farther than this are thrown with the left arm.
    static constexpr float LeftArmThrowDistance = 30.0f;
    // A throw into space when there is nobody to throw to.
    static constexpr float ThrowIntoSpaceDistance = 20.0f;

    void Enter() override;
    void Execute() override;
    void Exit() override;

    bool IsValidPlayerFound() const { return _isValidPlayerFound; }
    bool IsMakePassTriggered() const { return _isMakePassTriggered; }
    bool HasReleasedBall() const { return _hasReleasedBall; }
    const std::optional<::Pass>& PlannedPass() const { return _pass; }

private:
    void FindReceiver(::Player& owner);
    void StartThrow(::Player& owner);
    void Release();
    void HandleInstructedToInteractWithBall();

    bool _isValidPlayerFound = false;
    bool _isMakePassTriggered = false;
    bool _isRotatingToFaceTarget = false;
    bool _hasReleasedBall = false;
    float _waitTime = 0.0f;
    float _turnTime = 0.0f;
    float _throwTime = 0.0f;
    std::optional<::Pass> _pass;
    engine::Transform* _handTarget = nullptr;
};

} // namespace goalkeeper
