/*
 * Subscribes to the opponent's goal-kick event for as long as the state runs and moves to open
 * play when it fires.
 */
#include "match/ai/team/goalkick/DefendGoalKick.h"

#include "match/ai/team/SetPieceSupport.h"
#include "match/ai/team/TeamStateSupport.h"
#include "match/entities/Team.h"

namespace team {

void DefendGoalKick::Enter() {
    BState::Enter();
    // Kept for Exit, which must remove the handler from the same team.
    _opponent = TeamOf(*this).Opponent();
    _isListening = true;
    if (_opponent) _opponent->OnTakeGoalKick.Add<&DefendGoalKick::HandleOpponentTookGoalKick>(this);
}

void DefendGoalKick::Exit() {
    BState::Exit();
    _isListening = false;
    if (_opponent) _opponent->OnTakeGoalKick.Remove<&DefendGoalKick::HandleOpponentTookGoalKick>(this);
}

void DefendGoalKick::HandleOpponentTookGoalKick() {
    if (_isListening) LeaveSetPiece(*this, OpenPlay::Defend);
}

} // namespace team
