#pragma once
#include "engine/math/Math.h"
#include "fsm/BState.h"

class Ball;
class Player;

namespace goalkeeper {

// Steps across to the meeting point and takes the ball into his hands as it arrives; once there he
// waits a moment for it before going back to tending the goal.
class MoveToInterceptPoint : public BState {
public:
    // Close enough to the meeting point to stop and wait, and how long he waits there.
    static constexpr float ArrivedDistance = 0.3f;
    static constexpr float WaitForBallTime = 0.5f;

    // The meeting point as the check state worked it out.
    void Init(const engine::Vec3& dirOfPlayerToInitialBallInterceptPoint, const engine::Vec3& initialBallInterceptPoint,
              const engine::Vec3& relativeBallPositionAtInitialBallInterceptPoint);

    void Enter() override;
    void Execute() override;
    void Exit() override;
    void OnAnimatorExecuteIK(int layerIndex) override;

    bool HasGrabbedBall() const { return _hasGrabbedBall; }
    bool IsCountingDown() const { return _isCountingDown; }
    const engine::Vec3& InitialBallInterceptPoint() const { return _initialBallInterceptPoint; }

private:
    void HandleInstructedToInteractWithBall();
    // A keeper who plays the fuller saves may push the ball away rather than hold it: always for a
    // hard ball at his fingertips, otherwise when his catch fails. Whether he did.
    static bool ParriedInstead(Player& owner, Ball& ball);

    bool _hasGrabbedBall = false;
    bool _isCountingDown = false;
    float _animatorHeightValue = 0.0f;
    float _waitTime = 0.0f;
    float _turn = 0.0f;
    engine::Vec3 _dirOfPlayerToInitialBallInterceptPoint{0, 0, 0};
    engine::Vec3 _initialBallInterceptPoint{0, 0, 0};
    engine::Vec3 _relativeBallPositionAtInitialBallInterceptPoint{0, 0, 0};
    engine::Vec3 _relativeDirectionOfPlayerToBallInterceptPoint{0, 0, 0};
};

} // namespace goalkeeper
