/*
 * Drives the keeper's own state machine into its goal-kick state and waits for his kick event,
 * which ends this state. Until that event comes, Execute keeps checking each frame that he is
 * still in that state.
 */
#include "match/ai/team/goalkick/TakeGoalKick.h"

#include "common/ActionUtility.h"
#include "engine/time/Time.h"
#include "match/ai/goalkeeper/GoalKeeperFSM.h"
#include "match/ai/goalkeeper/TakeGoalKickMainState.h"
#include "match/ai/team/SetPieceSupport.h"
#include "match/ai/team/TeamStateSupport.h"
#include "match/entities/Player.h"
#include "match/entities/Team.h"
#include "match/entities/TeamPlayer.h"

namespace team {

void TakeGoalKick::Enter() {
    BState::Enter();
    executed = false;
    // Falls back on the team's keeper when the preparation found none.
    _keeper = ControllingPlayer ? ControllingPlayer->Player : TeamOf(*this).GoalKeeper();
    _isListening = true;
    if (_keeper) _keeper->OnTakeGoalKick.Add<&TakeGoalKick::HandleTakeGoalKick>(this);
}

void TakeGoalKick::Execute() {
    BState::Execute();
    if (!_keeper) return;
    if (executed) {
        // Called away before kicking (a stray instruction): the goal kick still has to be taken.
        GoalKeeperFSM* machine = _keeper->GoalKeeperFSM();
        if (machine && !machine->IsCurrentState<goalkeeper::TakeGoalKickMainState>()) SendKeeperToTakeGoalKick();
        return;
    }
    waitTime -= engine::Time::deltaTime;
    if (waitTime > 0.0f) return;
    executed = true;
    SendKeeperToTakeGoalKick();
}

void TakeGoalKick::SendKeeperToTakeGoalKick() {
    if (GoalKeeperFSM* machine = _keeper->GoalKeeperFSM()) machine->ChangeState<goalkeeper::TakeGoalKickMainState>();
}

void TakeGoalKick::Exit() {
    BState::Exit();
    _isListening = false;
    if (_keeper) _keeper->OnTakeGoalKick.Remove<&TakeGoalKick::HandleTakeGoalKick>(this);
}

void TakeGoalKick::HandleTakeGoalKick() {
    if (!_isListening) return;
    Team& team = TeamOf(*this);
    // The team leaves the set piece before the event below reaches listeners such as the other
    // side's DefendGoalKick. The team reference is fetched beforehand because it is still needed
    // after the switch.
    LeaveSetPiece(*this, OpenPlay::Attack);
    ActionUtility::Invoke_Action(team.OnTakeGoalKick);
}

} // namespace team
