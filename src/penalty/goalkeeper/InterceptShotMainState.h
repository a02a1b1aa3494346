#pragma once
#include "engine/math/Math.h"
#include "penalty/goalkeeper/KeeperState.h"

namespace penalty {

// Diving at a shot on target: on entry the keeper works out where the ball's path passes closest to
// it and when the ball gets there, dives that way (as far as its reach and jump allow, no faster
// than its dive speed), lifts its body to the height needed and reaches for the ball with the hand
// on that side (both for a ball straight at it). A hand that reaches the ball, or the ball's time
// running out, ends the dive in PunchBallMainState.
class InterceptShotMainState : public KeeperState {
public:
    enum class Hand { None, Left, Right };

    float _height = 0.0f; // the ball's height as a share of the keeper's jump reach (0..1)
    float _initDistOfBallToOrthogonalPoint = 0.0f;
    float _timeOfBallToPlayerOrthogonalPointOnBallPath = 0.0f;
    float _timeOfBallToPlayerOrthogonalPointOnBallPathCached = 0.0f;
    float _turn = 0.0f; // -1 dive left, 1 right, 0 straight at the ball
    float _weightMultiplier = 0.0f;
    engine::Vec3 _playerInterceptPoint{0, 0, 0};
    engine::Vec3 _playerSteeringTarget{0, 0, 0};
    engine::Vec3 _ballPositionAtPlayerOrthogonalPoint{0, 0, 0};
    engine::Vec3 _normalizedBallInitialPosition{0, 0, 0};
    engine::Vec3 _normalizedBallPosition{0, 0, 0};
    engine::Vec3 _normalizedBallTarget{0, 0, 0};
    engine::Vec3 _normalizedPlayerPosition{0, 0, 0};
    engine::Vec3 _relativeBallPositionAtPlayerInterceptPoint{0, 0, 0};
    engine::Vec3 _orthogonalPointToPlayerPositionOnBallPath{0, 0, 0};
    bool BallTrapable = false;
    float RequiredJumpHeight = 0.0f;
    engine::Vec3 LeftHandTargetPosition{0, 0, 0};
    engine::Vec3 RightHandTargetPosition{0, 0, 0};
    // The hand that reached the ball in this dive (None until one does).
    Hand ReachingHand = Hand::None;

    void Enter() override;
    void Execute() override;
    void Exit() override;
    void OnAnimatorIK(int layerIndex) override;
    void OnAnimatorMove() override;

private:
    // The time for the ball to reach the intercept point, and where it will be then, in the keeper's
    // frame too.
    void PredictAtInterceptPoint();
    bool HandTouches(Hand hand, const engine::Vec3& ballPoint, float reachThisFrame) const;
};

} // namespace penalty
