/*
 * Follows the opponent's throw-in event from Enter to Exit and, when it fires, sends the outfield
 * players home before leaving the set piece.
 */
#include "match/ai/team/throwin/DefendThrowIn.h"

#include "match/ai/team/SetPieceSupport.h"
#include "match/ai/team/TeamStateSupport.h"
#include "match/entities/Team.h"

namespace team {

void DefendThrowIn::Enter() {
    BState::Enter();
    // Kept in a field so that Exit unsubscribes from the same team that Enter subscribed to.
    _opponent = TeamOf(*this).Opponent();
    _isListening = true;
    if (_opponent) _opponent->OnTakeThrowIn.Add<&DefendThrowIn::HandleOpponentTookThrowIn>(this);
}

void DefendThrowIn::ManualExecute() {
    BState::ManualExecute();
    TeamOf(*this).TriggerPlayersToPickOutThreats();
}

void DefendThrowIn::Exit() {
    BState::Exit();
    _isListening = false;
    if (_opponent) _opponent->OnTakeThrowIn.Remove<&DefendThrowIn::HandleOpponentTookThrowIn>(this);
}

void DefendThrowIn::HandleOpponentTookThrowIn() {
    // Drops a report that arrives once Exit has run.
    if (!_isListening) return;
    SendInFieldPlayersHome(TeamOf(*this), false);
    LeaveSetPiece(*this, OpenPlay::Defend);
}

} // namespace team
