/*
 * Spreads the defending team over the region the opponent attacks at a corner and keeps it there
 * until the kick. Enter places the players and subscribes to the opponent and its taker; Execute
 * counts down and raises OnDefendCornerKick once. The taker's event then sends the nearest player
 * to the ball, and the opponent's event ends the set piece through LeaveSetPiece.
 */
#include "match/ai/team/cornerkick/DefendCornerKick.h"

#include "common/ActionUtility.h"
#include "common/PlayerTypes.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "match/ai/team/SetPieceSupport.h"
#include "match/ai/team/TeamStateSupport.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/entities/RPGMovement.h"
#include "match/entities/Team.h"
#include "match/entities/TeamPlayer.h"

namespace team {

void DefendCornerKick::Initialize() {
    BState::Initialize();
    ReadRegion(TeamOf(*this));
}

void DefendCornerKick::ReadRegion(const Team& team) {
    if (const Team* opponent = team.Opponent())
        _oppTeamcornerKickAttackMeshVertices.Read(opponent->PitchRegions().CornerKickSupportRegion);
}

void DefendCornerKick::Enter() {
    BState::Enter();
    Team& team = TeamOf(*this);
    _hasMessagedPlayers = false;
    _waitTime = InstructionWait;
    // Costs nothing when Initialize has already read this region, and picks it up now if the
    // opponent or its region was not available then.
    ReadRegion(team);
    PlacePlayers(team);

    _isListening = true;
    _opponent = team.Opponent();
    // Both are remembered because Exit must unsubscribe from the same objects, even if the
    // opponent's controlling player has changed by then.
    _taker = _opponent ? _opponent->ControllingPlayer : nullptr;
    if (_opponent) _opponent->OnTakeCornerKick.Add<&DefendCornerKick::HandleOpponentTookCornerKick>(this);
    if (_taker) _taker->OnTakeCornerKick.Add<&DefendCornerKick::HandleTakerTookCornerKick>(this);
}

void DefendCornerKick::PlacePlayers(const Team& team) {
    const Ball* ball = TheBall();
    // One budget serves the whole team: if the first players use up all 11 draws, each later one
    // gets a single draw, with no second try for spacing.
    int budget = CornerKickRegionPoints::DrawBudget;
    for (const auto& teamPlayer : team.Players) {
        Player& player = *teamPlayer->Player;
        player.IsTeamInControl = false;
        if (player.PlayerType() != PlayerTypes::InFieldPlayer) {
            player.SetPosition(teamPlayer->CurrentHomePosition->position());
            continue;
        }
        engine::Vec3 point;
        if (!_oppTeamcornerKickAttackMeshVertices.Draw(player, budget, point)) continue;
        point = Flat(point);
        // Home position, body and move target all get the same point, so that neither his home nor
        // his movement pulls him away from his mark.
        teamPlayer->CurrentHomePosition->SetPosition(point);
        player.SetPosition(point);
        player.RPGMovement()->SetMoveTarget(point);
        if (ball) FacePoint(player, ball->Position());
    }
}

void DefendCornerKick::Execute() {
    BState::Execute();
    if (_hasMessagedPlayers) return;
    _waitTime -= engine::Time::deltaTime;
    if (_waitTime > 0.0f) return;
    _hasMessagedPlayers = true;
    ActionUtility::Invoke_Action(TeamOf(*this).OnDefendCornerKick);
}

void DefendCornerKick::Exit() {
    BState::Exit();
    // Cleared before unsubscribing, so a handler still called by an event already being raised
    // does nothing.
    _isListening = false;
    if (_opponent) _opponent->OnTakeCornerKick.Remove<&DefendCornerKick::HandleOpponentTookCornerKick>(this);
    if (_taker) _taker->OnTakeCornerKick.Remove<&DefendCornerKick::HandleTakerTookCornerKick>(this);
}

void DefendCornerKick::HandleTakerTookCornerKick(float, std::optional<engine::Vec3> position, Player*) {
    if (!_isListening) return;
    const Ball* ball = TheBall();
    // Uses the kick's own target if it has one, then the ball's position, and the pitch origin
    // when there is no ball either.
    const engine::Vec3 target = position ? *position : (ball ? ball->NormalizedPosition() : engine::Vector3::zero);
    if (TeamPlayer* closest = TeamOf(*this).GetClosestPlayerToPoint(target))
        closest->Player->Invoke_OnBecameTheClosestPlayerToBall();
}

void DefendCornerKick::HandleOpponentTookCornerKick() {
    if (_isListening) LeaveSetPiece(*this, OpenPlay::Defend);
}

} // namespace team
