/*
 * Holds the team in shape until its keeper releases the ball: Execute gives him a single
 * instruction, and his put-back event, subscribed in Enter, is what ends the state.
 */
#include "match/ai/team/counterkick/AttackCounterKick.h"

#include "engine/time/Time.h"
#include "match/ai/goalkeeper/GoalKeeperFSM.h"
#include "match/ai/goalkeeper/IdleMainState.h"
#include "match/ai/team/SetPieceSupport.h"
#include "match/ai/team/TeamStateSupport.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/entities/Team.h"
#include "match/entities/TeamPlayer.h"

namespace team {

void AttackCounterKick::Enter() {
    BState::Enter();
    Team& team = TeamOf(*this);
    _hasSendMessage = false;
    _waitTime = PutBackWait;
    _goalKeeper = team.GoalKeeper();
    _isListening = true;
    if (_goalKeeper) _goalKeeper->OnPutBallBackIntoPlay.Add<&AttackCounterKick::HandlePutBallBackIntoPlay>(this);
    if (const Ball* ball = TheBall()) team.MovePlayersUpField(_lengthPitch, PushUpFieldFactor, ball->Position());
    for (const auto& teamPlayer : team.Players) {
        teamPlayer->Player->IsTeamInControl = true;
        teamPlayer->Player->Invoke_OnInstructedGoToHome();
    }
}

void AttackCounterKick::Execute() {
    BState::Execute();
    // The countdown stops once it has run out. From then on the keeper's state is checked each
    // frame, so one still busy after 3 s is instructed on the first frame he is found idle.
    if (_waitTime > 0.0f) _waitTime -= engine::Time::deltaTime;
    if (_waitTime > 0.0f || _hasSendMessage || !_goalKeeper) return;
    const GoalKeeperFSM* machine = _goalKeeper->GoalKeeperFSM();
    if (!machine || !machine->IsCurrentState<goalkeeper::IdleMainState>()) return;
    _hasSendMessage = true;
    _goalKeeper->Invoke_OnInstructedToPutBallBackIntoPlay();
}

void AttackCounterKick::Exit() {
    BState::Exit();
    _isListening = false;
    // Uses the keeper stored in Enter, so the handler comes off the player it was added to even if
    // the team's keeper has changed since.
    if (_goalKeeper) _goalKeeper->OnPutBallBackIntoPlay.Remove<&AttackCounterKick::HandlePutBallBackIntoPlay>(this);
}

void AttackCounterKick::HandlePutBallBackIntoPlay() {
    if (_isListening) LeaveSetPiece(*this, OpenPlay::Attack, false);
}

} // namespace team
