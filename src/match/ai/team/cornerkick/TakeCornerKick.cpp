/*
 * Runs the corner in two phases that share one countdown: before the kick it delays the
 * instruction, and afterwards, refilled by the taker's event, it covers the ball's flight. Enter
 * and Exit have to work on the same player, because the instruction event is a member that keeps
 * its entries from one corner to the next.
 */
#include "match/ai/team/cornerkick/TakeCornerKick.h"

#include "common/ActionUtility.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "match/ai/team/SetPieceSupport.h"
#include "match/ai/team/TeamStateSupport.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/entities/Team.h"
#include "match/entities/TeamPlayer.h"
#include "match/management/CameraController.h"

namespace team {

void TakeCornerKick::Enter() {
    BState::Enter();
    Team& team = TeamOf(*this);
    // The preparation's choice wins; the team's controlling player is the fallback.
    _taker = Taker ? Taker->Player : team.ControllingPlayer;
    for (const auto& teamPlayer : team.Players)
        if (teamPlayer->Player != _taker) teamPlayer->Player->Invoke_OnInstructedToSupportCornerKick();
    isExecuted = false;
    isCornerKickTaken = false;
    _isListening = true;
    if (!_taker) return;
    _taker->OnTakeCornerKick.Add<&TakeCornerKick::HandleTakeCornerKick>(this);
    InstructPlayerToTakeCornerKick.Add<&Player::Invoke_OnInstructedToTakeCornerKick>(_taker);
}

void TakeCornerKick::Execute() {
    BState::Execute();
    if (!isExecuted) {
        if (!_taker) return;
        waitTime -= engine::Time::deltaTime;
        if (waitTime > 0.0f) return;
        // A taker still busy with something else would miss the instruction and hold up the match.
        if (!IsReadyForInstruction(*_taker)) return;
        isExecuted = true;
        ActionUtility::Invoke_Action(InstructPlayerToTakeCornerKick);
        return;
    }
    if (!isCornerKickTaken) return;
    waitTime -= engine::Time::deltaTime;
    if (waitTime > 0.0f) return;
    Team& team = TeamOf(*this);
    // The ball has come down: the team waits in defence until one of its players has it.
    LeaveSetPiece(*this, OpenPlay::Defend);
    // Raised after this side has been told to leave the set piece, as the defending side takes the
    // report as its cue that the corner is over.
    ActionUtility::Invoke_Action(team.OnTakeCornerKick);
}

void TakeCornerKick::Exit() {
    BState::Exit();
    _isListening = false;
    if (CameraController* camera = CameraController::Instance())
        if (Ball* ball = TheBall()) camera->SetTarget(&ball->transform());
    if (!_taker) return;
    _taker->OnTakeCornerKick.Remove<&TakeCornerKick::HandleTakeCornerKick>(this);
    // Left in place, this entry would send the old taker an instruction at the next corner as
    // well.
    InstructPlayerToTakeCornerKick.Remove<&Player::Invoke_OnInstructedToTakeCornerKick>(_taker);
}

void TakeCornerKick::HandleTakeCornerKick(float ballTime, std::optional<engine::Vec3>, Player*) {
    if (!_isListening) return;
    isCornerKickTaken = true;
    // Assigned, not added, so whatever the countdown fell below zero is dropped. A usable flight
    // of 1.2 s and a draw of 0.5 give 1.225 s.
    waitTime = engine::Random::value() * FlightTimeMargin + UsableFlightTime(ballTime);
}

} // namespace team
