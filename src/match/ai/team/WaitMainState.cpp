/*
 * Holds the team still between phases of play and turns the next restart message into a change of
 * main state. Enter subscribes four handlers and tells the players to wait; Execute repeats the
 * instruction while a player's machine is elsewhere; Exit unsubscribes the same four. For a
 * throw-in, corner or goal kick the handler first stores the team's claim from the last touch,
 * which the restart can then settle against the opponent's.
 */
#include "match/ai/team/WaitMainState.h"

#include "common/ActionUtility.h"
#include "common/PlayerTypes.h"
#include "match/ai/goalkeeper/GoalKeeperFSM.h"
#include "match/ai/goalkeeper/WaitMainState.h"
#include "match/ai/infield/InFieldPlayerFSM.h"
#include "match/ai/infield/WaitMainState.h"
#include "match/ai/team/CornerKickMainState.h"
#include "match/ai/team/GoalKickMainState.h"
#include "match/ai/team/KickOffMainState.h"
#include "match/ai/team/TeamStateSupport.h"
#include "match/ai/team/ThrowInMainState.h"
#include "match/entities/Player.h"
#include "match/entities/Team.h"
#include "match/entities/TeamPlayer.h"

namespace team {

namespace {

// A player without the machine of his kind cannot be told anything, so he never holds the team up.
bool IsInFieldPlayerNotWaiting(const Player& player) {
    if (player.PlayerType() != PlayerTypes::InFieldPlayer) return false;
    const InFieldPlayerFSM* machine = player.InFieldPlayerFSM();
    return machine && !machine->IsCurrentState<infield::WaitMainState>();
}

bool IsGoalKeeperNotWaiting(const Player& player) {
    if (player.PlayerType() != PlayerTypes::Goalkeeper) return false;
    const GoalKeeperFSM* machine = player.GoalKeeperFSM();
    return machine && !machine->IsCurrentState<goalkeeper::WaitMainState>();
}

template <typename Test>
bool AnyPlayer(const Team& team, Test test) {
    // Stops at the first match, since one player who is not waiting is reason enough to instruct
    // the whole team again.
    for (const auto& teamPlayer : team.Players)
        if (teamPlayer->Player && test(*teamPlayer->Player)) return true;
    return false;
}

} // namespace

void WaitMainState::Enter() {
    BState::Enter();
    Team& team = TeamOf(*this);
    team.HasCornerKick = false;
    team.HasGoalKick = false;

    // Each Add here needs its Remove in Exit; a handler left behind would change the state on a
    // message that arrives when the team is no longer waiting.
    team.OnMessagedToTakeCornerKick.Add<&WaitMainState::HandleMessagedToTakeCornerKick>(this);
    team.OnMessagedToTakeGoalKick.Add<&WaitMainState::HandleMessagedToTakeGoalKick>(this);
    team.OnMessagedToTakeKickOff.Add<&WaitMainState::HandleMessagedToTakeKickOff>(this);
    team.OnMessagedToTakeThrowIn.Add<&WaitMainState::HandleMessagedToTakeThrowIn>(this);

    ActionUtility::Invoke_Action(team.OnInstructPlayersToWait);
}

void WaitMainState::Execute() {
    BState::Execute();
    Team& team = TeamOf(*this);
    if (AnyPlayer(team, IsInFieldPlayerNotWaiting)) ActionUtility::Invoke_Action(team.OnInstructPlayersToWait);
    // Tested after the call above, so the event is raised a second time only if a goalkeeper is
    // still not waiting by then.
    if (AnyPlayer(team, IsGoalKeeperNotWaiting)) ActionUtility::Invoke_Action(team.OnInstructPlayersToWait);
}

void WaitMainState::Exit() {
    BState::Exit();
    Team& team = TeamOf(*this);
    team.OnMessagedToTakeCornerKick.Remove<&WaitMainState::HandleMessagedToTakeCornerKick>(this);
    team.OnMessagedToTakeGoalKick.Remove<&WaitMainState::HandleMessagedToTakeGoalKick>(this);
    team.OnMessagedToTakeKickOff.Remove<&WaitMainState::HandleMessagedToTakeKickOff>(this);
    team.OnMessagedToTakeThrowIn.Remove<&WaitMainState::HandleMessagedToTakeThrowIn>(this);
}

void WaitMainState::HandleMessagedToTakeCornerKick() {
    Team& team = TeamOf(*this);
    // The claim is written before the change of state so that the corner kick can read it on
    // entry. If a defender deflects the ball out, his team gets false and the other side true;
    // with no touch at all both get true.
    team.HasCornerKick = !TouchedTheBallLast(team);
    Machine()->ChangeState<CornerKickMainState>();
}

void WaitMainState::HandleMessagedToTakeGoalKick() {
    Team& team = TeamOf(*this);
    team.HasGoalKick = !TouchedTheBallLast(team);
    Machine()->ChangeState<GoalKickMainState>();
}

// No claim is stored here: unlike the other restarts, a kick-off does not depend on the last
// touch.
void WaitMainState::HandleMessagedToTakeKickOff() { Machine()->ChangeState<KickOffMainState>(); }

void WaitMainState::HandleMessagedToTakeThrowIn() {
    Team& team = TeamOf(*this);
    team.HasThrowIn = !TouchedTheBallLast(team);
    Machine()->ChangeState<ThrowInMainState>();
}

} // namespace team
