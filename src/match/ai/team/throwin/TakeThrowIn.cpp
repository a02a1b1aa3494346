/*
 * Carries a throw-in from the wait through the instruction to the end of the set piece. Execute
 * raises the instruction once the wait is over and the thrower is ready; the thrower's own report
 * or a change of possession then leads to Complete. Enter and Exit must mirror each other, as they
 * add and remove the same four handlers, and _thrower keeps the player those handlers were bound
 * to.
 */
#include "match/ai/team/throwin/TakeThrowIn.h"

#include "common/ActionUtility.h"
#include "engine/time/Time.h"
#include "match/ai/team/SetPieceSupport.h"
#include "match/ai/team/TeamStateSupport.h"
#include "match/entities/Player.h"
#include "match/entities/Team.h"
#include "match/entities/TeamPlayer.h"

namespace team {

void TakeThrowIn::Enter() {
    BState::Enter();
    Team& team = TeamOf(*this);
    _isExecuted = false;
    // Without a prepared thrower the team's controlling player throws; if that is null too,
    // Execute never gives an instruction.
    _thrower = Thrower ? Thrower->Player : team.ControllingPlayer;
    _isListening = true;
    if (_thrower) {
        _thrower->OnTakeThrowIn.Add<&TakeThrowIn::HandleTakeThrowIn>(this);
        InstructPlayerToTakeThrowIn.Add<&Player::Invoke_OnInstructedToTakeThrowIn>(_thrower);
    }
    team.OnGainPossession.Add<&TakeThrowIn::HandleGainPossession>(this);
    team.OnLostPossession.Add<&TakeThrowIn::HandleLostPossession>(this);
}

void TakeThrowIn::Execute() {
    BState::Execute();
    if (_isExecuted || !_thrower) return;
    _waitTime -= engine::Time::deltaTime;
    if (_waitTime > 0.0f) return;
    // A thrower still busy with something else would miss the instruction and hold up the match.
    if (!IsReadyForInstruction(*_thrower)) return;
    _isExecuted = true;
    ActionUtility::Invoke_Action(InstructPlayerToTakeThrowIn);
}

void TakeThrowIn::ManualExecute() {
    BState::ManualExecute();
    TeamOf(*this).TriggerPlayersToSupportAttacker();
}

void TakeThrowIn::Exit() {
    BState::Exit();
    Team& team = TeamOf(*this);
    _isListening = false;
    if (_thrower) {
        _thrower->OnTakeThrowIn.Remove<&TakeThrowIn::HandleTakeThrowIn>(this);
        InstructPlayerToTakeThrowIn.Remove<&Player::Invoke_OnInstructedToTakeThrowIn>(_thrower);
    }
    team.OnGainPossession.Remove<&TakeThrowIn::HandleGainPossession>(this);
    team.OnLostPossession.Remove<&TakeThrowIn::HandleLostPossession>(this);
}

void TakeThrowIn::HandleTakeThrowIn() {
    if (_isListening) Complete();
}

void TakeThrowIn::HandleGainPossession() {
    // Possession counts only after the instruction, so a change during the wait does not end the
    // throw-in.
    if (_isListening && _isExecuted) Complete();
}

void TakeThrowIn::HandleLostPossession() {
    if (_isListening && _isExecuted) Complete();
}

void TakeThrowIn::Complete() {
    Team& team = TeamOf(*this);
    SendInFieldPlayersHome(team, true);
    LeaveSetPiece(*this, OpenPlay::Attack);
    // Raised last, after this side's own LeaveSetPiece; the opponent's DefendThrowIn answers it by
    // ending its marking.
    ActionUtility::Invoke_Action(team.OnTakeThrowIn);
}

} // namespace team
