#pragma once
#include "engine/math/Math.h"
#include "fsm/BState.h"

class Ball;
class Player;

namespace goalkeeper {

// Dives to the meeting point, catching or punching the ball.
//
// The dive is timed by the ball's kick speed; a ball that is late because it slowed in the air but is
// still coming is waited for, a ball that has stopped or gone past is not.
// The dive covers at most the keeper's dive distance; the ball can be caught only when his reach
// makes up the rest and it is no faster than a keeper can hold, otherwise it is parried. The dive
// stands still while the match clock shows minute 44 (the last minute before the interval, when no
// shot is struck either).
class DiveToInterceptPoint : public BState {
public:
    // Seconds the dive lasts beyond the ball's predicted arrival before the keeper gives up.
    static constexpr float GiveUpMargin = 0.1f;
    // A keeper who ends up farther than this to either side of the pitch's long axis gives up.
    static constexpr float MaxDiveX = 6.0f;

    // The meeting point as the check state worked it out.
    void Init(float initDistOfBallToBallInterceptPoint, float timeOfBallToInitialBallInterceptPoint,
              const engine::Vec3& dirOfPlayerToInitialBallInterceptPoint, const engine::Vec3& initialBallInterceptPoint,
              const engine::Vec3& relativeBallPositionAtInitialBallInterceptPoint,
              const engine::Vec3& ballPositionAtInitialBallInterceptPoint);

    void Enter() override;
    void Execute() override;
    void Exit() override;
    void OnAnimatorExecuteIK(int layerIndex) override;

    bool HasGrabbedBall() const { return _hasGrabbedBall; }
    bool HasSavedBall() const { return _hasSavedBall; }
    bool IsBallCatchable() const { return _isBallCatchable; }
    float PlayerDiveDistance() const { return _playerDiveDistance; }
    const engine::Vec3& FinalBallInterceptPoint() const { return _finalBallInterceptPoint; }
    float WaitTime() const { return _waitTime; }

private:
    void Parry(::Player& owner, ::Ball& ball);
    // The hands' and head's pull towards the ball: full as the ball arrives, none while it is far.
    float HandWeight();

    bool _hasGrabbedBall = false;
    bool _hasSavedBall = false;
    bool _isBallCatchable = false;
    bool _hasTimedOut = false;
    // Thrown wide of the goal: no waiting for a late ball.
    bool _hasGivenUp = false;
    float _animatorHeightValue = 0.0f;
    float _initDistOfBallToBallInterceptPoint = 0.0f;
    float _initHandWeight = 1.0f;
    float _playerDiveDistance = 0.0f;
    float _timeOfBallToInitialBallInterceptPoint = 0.0f;
    float _turn = 0.0f;
    float _waitTime = 0.0f;
    float _weightMultiplier = 0.0f;
    engine::Vec3 _dirOfPlayerToInitialBallInterceptPoint{0, 0, 0};
    engine::Vec3 _finalBallInterceptPoint{0, 0, 0};
    engine::Vec3 _initialBallInterceptPoint{0, 0, 0};
    engine::Vec3 _normalizedBallPosition{0, 0, 0};
    engine::Vec3 _relativeBallPositionAtInitialBallInterceptPoint{0, 0, 0};
    engine::Vec3 _relativeDirectionOfPlayerToBallInterceptPoint{0, 0, 0};
    engine::Vec3 _ballPositionAtInitialBallInterceptPoint{0, 0, 0};
};

} // namespace goalkeeper
