/*
 * Gives the taking side its whole line-up within Enter, while the other side stops the ball and
 * finishes in Execute after a short countdown. Both line-ups are computed from the ball's
 * normalised position, which is why the ball goes onto its spot first and the defenders wait for
 * that. The keeper is passed on through TakeGoalKick's ControllingPlayer, which that state reads
 * on entry.
 */
#include "match/ai/team/goalkick/PrepareForGoalKick.h"

#include "common/PlayerTypes.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "match/ai/team/SetPieceSupport.h"
#include "match/ai/team/TeamStateSupport.h"
#include "match/ai/team/goalkick/DefendGoalKick.h"
#include "match/ai/team/goalkick/TakeGoalKick.h"
#include "match/entities/Ball.h"
#include "match/entities/Goal.h"
#include "match/entities/Player.h"
#include "match/entities/Team.h"
#include "match/entities/TeamPlayer.h"

namespace team {

void PrepareForGoalKick::Initialize() {
    BState::Initialize();
    _takeGoalKick = Machine()->GetState<TakeGoalKick>();
}

void PrepareForGoalKick::Enter() {
    BState::Enter();
    Team& team = TeamOf(*this);
    Ball* ball = TheBall();
    _waitForAttackingTeamToFinishSetup = false;
    _waitTime = 0.0f;
    const bool isTakingSide = TakesRestart(team, team.HasGoalKick, ball ? ball->Position() : team.CachedBallPosition,
                                           UndecidedRestart::NearerOwnGoal);
    if (!isTakingSide) {
        if (ball) ball->Trap();
        _waitForAttackingTeamToFinishSetup = true;
        _waitTime = DefendingSideWait;
        return;
    }
    PlaceBall(team);
    if (ball) team.PlaceEveryPlayerAtHomePosition(TakingSideRatio, ball->NormalizedPosition());
    // Has to follow the placement of the whole team, which would otherwise move the keeper away
    // from the ball again.
    PlaceGoalKeeper(team);
    Machine()->ChangeState<TakeGoalKick>();
}

void PrepareForGoalKick::Execute() {
    BState::Execute();
    if (!_waitForAttackingTeamToFinishSetup) return;
    _waitTime -= engine::Time::deltaTime;
    if (_waitTime > 0.0f) return;
    _waitForAttackingTeamToFinishSetup = false;
    if (const Ball* ball = TheBall()) TeamOf(*this).PlaceEveryPlayerAtHomePosition(DefendingSideRatio, ball->NormalizedPosition());
    Machine()->ChangeState<DefendGoalKick>();
}

void PrepareForGoalKick::PlaceBall(const Team& team) {
    Ball* ball = TheBall();
    if (!ball) return;
    ball->Trap();
    const Goal* goal = team.Goal();
    // Left is a negative x in the goal's own axes: -4 picks the left spot, while 0, 4 or no goal
    // at all picks the right.
    const bool isLeft = goal && goal->transform().InverseTransformPoint(team.CachedBallPosition).x < 0.0f;
    const engine::Transform* spot = isLeft ? team.LeftSideGoalKickSpot() : team.RightSideGoalKickSpot();
    if (!spot) return;
    // The spot marks the grass; the ball rests on it.
    const engine::Vec3 position = spot->position() + engine::Vector3::up * ball->Radius();
    ball->SetPosition(position);
    // Stores the raised point, ball radius included; without a spot the return above keeps the
    // earlier value.
    ball->kaleciVurusuPozisyonu = position;
}

void PrepareForGoalKick::PlaceGoalKeeper(Team& team) {
    // Cleared first so that a team with no goalkeeper in its list does not pass on an old one;
    // TakeGoalKick then falls back on the team's GoalKeeper().
    _takeGoalKick->ControllingPlayer = nullptr;
    const Ball* ball = TheBall();
    for (const auto& teamPlayer : team.Players) {
        Player& keeper = *teamPlayer->Player;
        if (keeper.PlayerType() != PlayerTypes::Goalkeeper) continue;
        // Just behind the ball as seen from the pitch, facing it.
        engine::Vec3 spot = ball ? ball->Position() : keeper.Position();
        if (const Team* opponent = team.Opponent(); opponent && opponent->Goal())
            spot += opponent->Goal()->transform().forward() * keeper.Radius();
        spot = Flat(spot);
        teamPlayer->CurrentHomePosition->SetPosition(spot);
        keeper.SetPosition(spot);
        if (ball) FacePoint(keeper, ball->Position());
        _takeGoalKick->ControllingPlayer = teamPlayer.get();
        return;
    }
}

} // namespace team
