/*
 * Sets up a corner for whichever side it runs on: Enter decides the role, and the placing steps
 * run only for the taking side. Those steps depend on one another, since the ball's side picks the
 * taker and his offset, the ball's new position fixes where he stands, and the chosen taker is
 * then left out when the rest are spread. He is handed to TakeCornerKick through its Taker field
 * before Execute's countdown switches state.
 */
#include "match/ai/team/cornerkick/PrepareForCornerKick.h"

#include "common/PlayerTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/data/InGameTeamDto.h"
#include "match/ai/team/SetPieceSupport.h"
#include "match/ai/team/TeamStateSupport.h"
#include "match/ai/team/cornerkick/DefendCornerKick.h"
#include "match/ai/team/cornerkick/TakeCornerKick.h"
#include "match/entities/Ball.h"
#include "match/entities/Goal.h"
#include "match/entities/Player.h"
#include "match/entities/Team.h"
#include "match/entities/TeamPlayer.h"
#include "match/management/CameraController.h"

namespace team {

namespace {
constexpr float kQuarterTurn = 90.0f;
} // namespace

void PrepareForCornerKick::Initialize() {
    BState::Initialize();
    _takeCornerKick = Machine()->GetState<TakeCornerKick>();
    ReadRegions(TeamOf(*this));
}

void PrepareForCornerKick::ReadRegions(const Team& team) {
    cornerKickDefendMeshVertices.Read(team.PitchRegions().CornerKickDefendRegion);
    cornerKickSupportMeshVertices.Read(team.PitchRegions().CornerKickSupportRegion);
}

void PrepareForCornerKick::Enter() {
    BState::Enter();
    Team& team = TeamOf(*this);
    const Ball* ball = TheBall();
    _isTakingSide = TakesRestart(team, team.HasCornerKick, ball ? ball->Position() : team.CachedBallPosition,
                                 UndecidedRestart::NearerOpponentGoal);
    // Both are cleared before the early return: the fields keep their values between corners, so
    // the last corner's taker would otherwise still be reported on a side that now defends.
    _teamPlayer = nullptr;
    _takeCornerKick->Taker = nullptr;
    if (!_isTakingSide) {
        _waitTime = DefendingSideWait;
        return;
    }
    _waitTime = TakingSideWait;
    ReadRegions(team);
    PlaceBall(team);
    PlaceTaker(team);
    PlaceOthers(team);
    MoveCamera(team);
}

void PrepareForCornerKick::Execute() {
    BState::Execute();
    _waitTime -= engine::Time::deltaTime;
    if (_waitTime > 0.0f) return;
    // A taking side that found no taker goes on to defend as well, so TakeCornerKick is entered
    // from here only with its Taker filled in.
    if (_isTakingSide && _teamPlayer) Machine()->ChangeState<TakeCornerKick>();
    else Machine()->ChangeState<DefendCornerKick>();
}

void PrepareForCornerKick::PlaceBall(const Team& team) {
    const Goal* goal = team.Goal();
    // Measured in the goal's own axes: a local x of -30 means left, while 0, 30 or a missing goal
    // means right. It is set before the check for a ball because PlaceTaker needs the side even
    // without one.
    isBallOnLeftSide = goal && goal->transform().InverseTransformPoint(team.CachedBallPosition).x < 0.0f;
    Ball* ball = TheBall();
    if (!ball) return;
    ball->Trap();
    if (const engine::Transform* spot = isBallOnLeftSide ? team.LeftSideCornerKickSpot() : team.RightSideCornerKickSpot())
        ball->SetPosition(spot->position() + engine::Vector3::up * ball->Radius()); // resting on the grass
}

void PrepareForCornerKick::PlaceTaker(Team& team) {
    // The sign of the turn flips with the side, so that from either corner the result points into
    // the pitch. Subtracting it from the ball's position below puts the taker on the outer side of
    // the ball.
    _rotationVector = engine::Quaternion::AngleAxis(isBallOnLeftSide ? kQuarterTurn : -kQuarterTurn, engine::Vector3::up) *
                      team.transform().forward();
    const Ball* ball = TheBall();
    const engine::Vec3 ballPosition = ball ? ball->Position() : team.CachedBallPosition;
    const auto& data = team.TeamData();
    const int index =
        data ? (isBallOnLeftSide ? data->LeftSideCornerKickTaker() : data->RightSideCornerKickTaker()) : -1;
    _teamPlayer = SetPieceTaker(team, index, ballPosition, "corner kick", _warnedAboutTaker);
    if (!_teamPlayer) return;

    // One step behind the ball, looking along the goal line into the pitch.
    const engine::Vec3 spot = Flat(ballPosition - _rotationVector);
    Player& taker = *_teamPlayer->Player;
    _teamPlayer->CurrentHomePosition->SetPosition(spot);
    taker.SetPosition(spot);
    taker.SetRotation(engine::Quaternion::LookRotation(Flat(_rotationVector)));
    team.ControllingPlayer = &taker;
    _takeCornerKick->Taker = _teamPlayer;
}

void PrepareForCornerKick::PlaceOthers(const Team& team) {
    const Ball* ball = TheBall();
    // First those who stay back, then those who go into the box; each group shares its own draws.
    for (const bool joinsCornerKick : {false, true}) {
        const CornerKickRegionPoints& region = joinsCornerKick ? cornerKickSupportMeshVertices : cornerKickDefendMeshVertices;
        int budget = CornerKickRegionPoints::DrawBudget;
        for (const auto& teamPlayer : team.Players) {
            Player& player = *teamPlayer->Player;
            if (teamPlayer.get() == _teamPlayer || player.PlayerType() != PlayerTypes::InFieldPlayer) continue;
            // The two passes split the outfield players by this answer, so a player is handled in
            // one of them and not moved twice.
            if (player.CanJoinCornerKick() != joinsCornerKick) continue;
            engine::Vec3 point;
            // A failed draw leaves the player and his home spot where they were.
            if (!region.Draw(player, budget, point)) continue;
            point = Flat(point);
            teamPlayer->CurrentHomePosition->SetPosition(point);
            player.SetPosition(point);
            if (ball) FacePoint(player, ball->Position());
        }
    }
}

void PrepareForCornerKick::MoveCamera(const Team& team) const {
    CameraController* camera = CameraController::Instance();
    engine::GameObject* supportRegion = team.PitchRegions().CornerKickSupportRegion;
    if (!camera || !supportRegion) return;
    camera->SetTarget(&supportRegion->transform());
    camera->SetPosition(camera->CalculateNextPosition());
    Ball* ball = TheBall();
    if (!ball) return;
    // The box may leave the ball out of the picture: then the camera frames the ball instead.
    const engine::Vec3 toBall = Flat(ball->Position() - camera->Position());
    // Negative means the ball lies behind the camera: with a forward of (0, 0, 1), an offset of
    // (3, 0, -2) gives -2 and the camera retargets, while (3, 0, 2) gives 2 and it stays on the
    // box.
    if (engine::Vector3::Dot(camera->transform().forward(), toBall) < 0.0f) {
        camera->SetTarget(&ball->transform());
        camera->SetPosition(camera->CalculateNextPosition());
    }
}

} // namespace team
