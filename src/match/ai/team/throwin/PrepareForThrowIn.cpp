#include "match/ai/team/throwin/PrepareForThrowIn.h"

#include "common/PlayerTypes.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/data/InGameTeamDto.h"
#include "match/ai/team/SetPieceSupport.h"
#include "match/ai/team/TeamStateSupport.h"
#include "match/ai/team/throwin/DefendThrowIn.h"
#include "match/ai/team/throwin/TakeThrowIn.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/entities/Team.h"
#include "match/entities/TeamPlayer.h"

namespace team {

namespace {
// A quarter turn about the vertical: positive turns the forward towards the right.
constexpr float kQuarterTurn = 90.0f;
} // namespace

void PrepareForThrowIn::Initialize() {
    BState::Initialize();
    _takeThrowIn = Machine()->GetState<TakeThrowIn>();
}

void PrepareForThrowIn::Enter() {
    BState::Enter();
    Team& team = TeamOf(*this);
    _normalizedBallPosition = Flat(team.CachedBallPosition);
    _isTakingSide = TakesRestart(team, team.HasThrowIn, _normalizedBallPosition, UndecidedRestart::NearerOwnGoal);
    _teamPlayer = nullptr;
    _takeThrowIn->Thrower = nullptr;

    if (_isTakingSide) {
        _waitTime = TakingSideWait;
        PlaceThrower(team);
        team.MovePlayersUpField();
    } else {
        _waitTime = DefendingSideWait;
        team.MovePlayersDownField();
    }
    for (const auto& teamPlayer : team.Players) {
        if (teamPlayer.get() == _teamPlayer || teamPlayer->Player->PlayerType() != PlayerTypes::InFieldPlayer) continue;
        PlaceAtCurrentHome(*teamPlayer, _normalizedBallPosition);
    }
}

void PrepareForThrowIn::PlaceThrower(Team& team) {
    const bool isLeft = team.transform().InverseTransformPoint(_normalizedBallPosition).x <= 0.0f;
    const auto& data = team.TeamData();
    const int index = data ? (isLeft ? data->LeftSideThrowInTake() : data->RightSideThrowInTake()) : -1;
    _teamPlayer = SetPieceTaker(team, index, _normalizedBallPosition, "throw-in", _warnedAboutTaker);
    // On the left touch line the thrower faces the team's right, on the right line its left: into the
    // pitch either way.
    _rotationVector = engine::Quaternion::AngleAxis(isLeft ? kQuarterTurn : -kQuarterTurn, engine::Vector3::up) *
                      team.transform().forward();
    if (!_teamPlayer) return;

    Player& thrower = *_teamPlayer->Player;
    thrower.SetPosition(_normalizedBallPosition);
    thrower.SetRotation(engine::Quaternion::LookRotation(Flat(_rotationVector)));
    team.ControllingPlayer = &thrower;
    if (Ball* ball = TheBall()) ball->CurrentOwner = &thrower;
    _takeThrowIn->Thrower = _teamPlayer;
}

void PrepareForThrowIn::Execute() {
    BState::Execute();
    _waitTime -= engine::Time::deltaTime;
    if (_waitTime > 0.0f) return;
    // A taking side without anybody to throw (no outfield player at all) cannot throw: it marks.
    if (_isTakingSide && _teamPlayer) Machine()->ChangeState<TakeThrowIn>();
    else Machine()->ChangeState<DefendThrowIn>();
}

} // namespace team
