/*
 * Turns a shot into a meeting point and picks the state that goes for it. All the work happens in
 * Enter: it projects the keeper onto the shot's ground line, times ball and keeper to that point,
 * then passes the results to the diving or the stepping state. Without a shot or a ball it returns
 * to protecting the goal.
 */
#include "match/ai/goalkeeper/interceptshot/CheckIfIShouldDiveOrMoveToInterceptPoint.h"

#include "engine/scene/Transform.h"
#include "match/ai/goalkeeper/GoalKeeperStateSupport.h"
#include "match/ai/goalkeeper/ProtectGoalMainState.h"
#include "match/ai/goalkeeper/interceptshot/DiveToInterceptPoint.h"
#include "match/ai/goalkeeper/interceptshot/KeeperSaves.h"
#include "match/ai/goalkeeper/interceptshot/MoveToInterceptPoint.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/entities/Shot.h"

using engine::Vec3;

namespace goalkeeper {

void CheckIfIShouldDiveOrMoveToInterceptPoint::Enter() {
    BState::Enter();
    Player& owner = OwnerOf(*this);
    const Ball* ball = TheBall();
    if (!owner.Shot || !ball) {
        // Nothing to go for after all.
        RootOf(*this).ChangeState<ProtectGoalMainState>();
        return;
    }
    const Shot& shot = *owner.Shot;

    // Height is dropped from all three points, so the nearest point and the distances are measured
    // along the ground.
    _normalizedBallInitialPosition = Flat(shot.FromPosition);
    _normalizedShotTarget = Flat(shot.ToPosition);
    _normalizedPlayerPosition = Flat(owner.Position());

    // Where the ball's path over the ground passes nearest the keeper.
    _initialBallInterceptPoint = Player::GetPointOrthogonalToLine(_normalizedBallInitialPosition, _normalizedShotTarget,
                                                                  _normalizedPlayerPosition);
    _initDistOfBallToBallInterceptPoint =
        engine::Vector3::Distance(_normalizedBallInitialPosition, _initialBallInterceptPoint);
    _timeOfBallToInitialBallInterceptPoint =
        Player::TimeToTarget(_normalizedBallInitialPosition, _initialBallInterceptPoint, shot.KickPower);

    // Brings height back in: the ball's predicted position at the meeting time, then the same
    // point as seen from the keeper. The dive uses the local y to choose how high to reach.
    _ballPositionAtInitialBallInterceptPoint = ball->FuturePosition(_timeOfBallToInitialBallInterceptPoint);
    _relativeBallPositionAtInitialBallInterceptPoint =
        owner.transform().InverseTransformPoint(_ballPositionAtInitialBallInterceptPoint);
    _dirOfPlayerToInitialBallInterceptPoint = Flat(_initialBallInterceptPoint - owner.Position());

    const float keeperTime = Player::TimeToTarget(owner.Position(), _initialBallInterceptPoint, owner.TendGoalSpeed());
    // A keeper who plays the fuller saves also dives for a ball he cannot reach standing, however
    // little time it leaves him.
    const bool outOfStandingReach =
        saves::KeeperDivesAndParries(owner) &&
        engine::Vector3::Magnitude(_dirOfPlayerToInitialBallInterceptPoint) > saves::StandingReach(owner);
    // With the ball 1.2 s away, a keeper needing 0.6 s dives (0.6 + 0.5 < 1.2), while one needing
    // 0.8 s steps across unless the reach test sends him diving. An exact tie also steps across.
    if (keeperTime + DiveTimeMargin < _timeOfBallToInitialBallInterceptPoint || outOfStandingReach) {
        _playerDiveDistance = engine::Vector3::Magnitude(_dirOfPlayerToInitialBallInterceptPoint);
        // Init has to come before ChangeState, because the dive's Enter reads these values at once
        // to set its time limit, distance and animation. Otherwise it would run on the previous
        // shot's numbers.
        Machine()->GetState<DiveToInterceptPoint>()->Init(
            _initDistOfBallToBallInterceptPoint, _timeOfBallToInitialBallInterceptPoint,
            _dirOfPlayerToInitialBallInterceptPoint, _initialBallInterceptPoint,
            _relativeBallPositionAtInitialBallInterceptPoint, _ballPositionAtInitialBallInterceptPoint);
        Machine()->ChangeState<DiveToInterceptPoint>();
    } else {
        Machine()->GetState<MoveToInterceptPoint>()->Init(_dirOfPlayerToInitialBallInterceptPoint,
                                                          _initialBallInterceptPoint,
                                                          _relativeBallPositionAtInitialBallInterceptPoint);
        Machine()->ChangeState<MoveToInterceptPoint>();
    }
}

} // namespace goalkeeper
