/*
 * Counts down a wait, passes the kick-off instruction to the taker through an event, and moves the
 * team on when the taker reports the kick. Enter and Exit add and remove the same two handlers, so
 * ControllingPlayer has to be set before Enter and stay the same until Exit. The instruction alone
 * changes no state; only the taker's report does.
 */
#include "match/ai/team/kickoff/TakeKickOff.h"

#include "common/ActionUtility.h"
#include "engine/time/Time.h"
#include "match/ai/team/AttackMainState.h"
#include "match/ai/team/TeamStateSupport.h"
#include "match/entities/Player.h"
#include "match/entities/Team.h"
#include "match/entities/TeamPlayer.h"

namespace team {

void TakeKickOff::Enter() {
    BState::Enter();
    executed = false;
    if (!ControllingPlayer) return;
    Player* taker = ControllingPlayer->Player;
    taker->OnTakeKickOff.Add<&TakeKickOff::HandleTakeKickOff>(this);
    InstructPlayerToTakeKickOff.Add<&Player::Invoke_OnInstructedToTakeKickOff>(taker);
}

void TakeKickOff::Execute() {
    BState::Execute();
    if (executed) return;
    waitTime -= engine::Time::deltaTime;
    if (waitTime > 0.0f) return;
    // Set before the event is raised, so the instruction goes out at most once per stay in this
    // state.
    executed = true;
    ActionUtility::Invoke_Action(InstructPlayerToTakeKickOff);
}

void TakeKickOff::Exit() {
    BState::Exit();
    if (!ControllingPlayer) return;
    Player* taker = ControllingPlayer->Player;
    taker->OnTakeKickOff.Remove<&TakeKickOff::HandleTakeKickOff>(this);
    InstructPlayerToTakeKickOff.Remove<&Player::Invoke_OnInstructedToTakeKickOff>(taker);
    taker->SetHomePosition(ControllingPlayer->CurrentHomePosition);
}

void TakeKickOff::HandleTakeKickOff() {
    Team& team = TeamOf(*this);
    RootOf(*this).ChangeState<AttackMainState>();
    ActionUtility::Invoke_Action(team.OnTakeKickOff);
}

} // namespace team
