/*
 * Sends the team home, marked as not in control, and then waits on an event: there is no Execute,
 * so the opposing keeper's put-back is the only cue this class acts on.
 */
#include "match/ai/team/counterkick/DefendCounterKick.h"

#include "match/ai/team/SetPieceSupport.h"
#include "match/ai/team/TeamStateSupport.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/entities/Team.h"
#include "match/entities/TeamPlayer.h"

namespace team {

void DefendCounterKick::Enter() {
    BState::Enter();
    Team& team = TeamOf(*this);
    if (const Ball* ball = TheBall()) team.MovePlayersUpField(_lengthPitch, PushUpFieldFactor, ball->Position());
    for (const auto& teamPlayer : team.Players) {
        teamPlayer->Player->IsTeamInControl = false;
        teamPlayer->Player->Invoke_OnInstructedGoToHome();
    }
    // Null when there is no opponent or it has no keeper; nothing is then subscribed, and Exit
    // makes the same check before removing the handler.
    _opponentGoalKeeper = team.Opponent() ? team.Opponent()->GoalKeeper() : nullptr;
    _isListening = true;
    if (_opponentGoalKeeper)
        _opponentGoalKeeper->OnPutBallBackIntoPlay.Add<&DefendCounterKick::HandlePutBallBackIntoPlay>(this);
}

void DefendCounterKick::Exit() {
    BState::Exit();
    _isListening = false;
    if (_opponentGoalKeeper)
        _opponentGoalKeeper->OnPutBallBackIntoPlay.Remove<&DefendCounterKick::HandlePutBallBackIntoPlay>(this);
}

void DefendCounterKick::HandlePutBallBackIntoPlay() {
    if (_isListening) LeaveSetPiece(*this, OpenPlay::Defend, false);
}

} // namespace team
