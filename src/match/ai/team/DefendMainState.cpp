/*
 * Runs a team's open play while the other side has the ball. Execute counts down the starting
 * delay, and until it is over ManualExecute does nothing. After that each AI tick settles who
 * chases the ball, drops the home positions back and, if the tactic asks for it, has opponents
 * marked. The chaser is remembered between ticks, so players are told about changes and not told
 * the same thing again and again. Three team events subscribed in Enter end the state.
 */
#include "match/ai/team/DefendMainState.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/data/DefendTactic.h"
#include "game/data/InGameTeamDto.h"
#include "match/ai/infield/ChaseBallMainState.h"
#include "match/ai/infield/InFieldPlayerFSM.h"
#include "match/ai/team/AttackMainState.h"
#include "match/ai/team/CounterKickMainState.h"
#include "match/ai/team/TeamStateSupport.h"
#include "match/ai/team/WaitMainState.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/entities/Team.h"
#include "match/entities/TeamPlayer.h"

namespace team {

namespace {

float DefendTransitionSpeed(const Team& team) {
    // A team without a record or a defend tactic gets a speed of 0.
    const auto& data = team.TeamData();
    return data && data->DefendTactic() ? data->DefendTactic()->TransistIntoDefendSpeed() : 0.0f;
}

bool IsChasing(const TeamPlayer& teamPlayer) {
    // A player without an in-field machine counts as not chasing.
    const InFieldPlayerFSM* machine = teamPlayer.Player->InFieldPlayerFSM();
    return machine && machine->IsCurrentState<infield::ChaseBallMainState>();
}

} // namespace

void DefendMainState::Initialize() {
    BState::Initialize();
    // Used later without a null check, so the machine must hold a CounterKickMainState.
    _counterKickMainState = Machine()->GetState<CounterKickMainState>();
}

void DefendMainState::Enter() {
    BState::Enter();
    Team& team = TeamOf(*this);
    _waitTime = DrawTransitionDelay(DefendTransitionSpeed(team));
    if (engine::GameObject* spots = team.PlayerSupportSpots()) spots->SetActive(true);

    team.OnGoalKeeperGainedBallControl.Add<&DefendMainState::HandleGoalKeeperGainedBallControl>(this);
    team.OnGainPossession.Add<&DefendMainState::HandleGainPossession>(this);
    team.OnMessagedToStop.Add<&DefendMainState::HandleMessagedToStop>(this);

    // This may send home the chaser remembered from an earlier defence. SendClosestPlayerToBall
    // notices that he is not chasing and tells him again.
    InstructPlayersToGoToHome(team);
}

void DefendMainState::Execute() {
    BState::Execute();
    if (_canDefend) return;
    _waitTime -= engine::Time::deltaTime;
    if (_waitTime < 0.0f) _canDefend = true;
}

void DefendMainState::ManualExecute() {
    BState::ManualExecute();
    if (!_canDefend) return;
    SendClosestPlayerToBall();
    // The farther the ball from the opponent's goal, the deeper the home positions.
    Team& team = TeamOf(*this);
    team.MovePlayersDownField();
    // The opponents off the ball are picked up by the nearest defenders.
    const auto& data = team.TeamData();
    if (data && data->DefendTactic() && data->DefendTactic()->MarkInOpenPlay()) team.TriggerPlayersToPickOutThreats();
}

void DefendMainState::SendClosestPlayerToBall() {
    const Ball* ball = TheBall();
    if (!ball) return;
    // Null when every outfield player is lying tackled: the last one told is then called off and
    // nobody is sent until somebody is back on his feet.
    const Team& team = TeamOf(*this);
    // The last chaser goes in beside the new candidate, so that a small difference in distance
    // need not make two players swap the chase on each tick.
    TeamPlayer* closest = team.KeepChaserUnlessClearlyCloser(
        _closestPlayerToBall, team.GetClosestPlayerToPoint(ball->NormalizedPosition()), ball->NormalizedPosition());
    // The old chaser is called off before the new one is told. Say A was chasing and B is now
    // chosen: A hears that he is no longer closest, B is stored, then B is told. On the next tick,
    // with B still chosen and chasing, neither branch runs.
    if (closest != _closestPlayerToBall) {
        if (_closestPlayerToBall) _closestPlayerToBall->Player->Invoke_OnIsNoLongerTheClosestPlayerToBall();
        _closestPlayerToBall = closest;
        if (closest) closest->Player->Invoke_OnBecameTheClosestPlayerToBall();
    } else if (closest && !IsChasing(*closest)) {
        // Still the closest but no longer chasing (he lost a tackle race, or was sent home): again.
        closest->Player->Invoke_OnBecameTheClosestPlayerToBall();
    }
}

void DefendMainState::Exit() {
    // The remembered chaser is not cleared here, so the next defence starts its comparison from
    // him.
    BState::Exit();
    Team& team = TeamOf(*this);
    if (engine::GameObject* spots = team.PlayerSupportSpots()) spots->SetActive(false);

    team.OnGoalKeeperGainedBallControl.Remove<&DefendMainState::HandleGoalKeeperGainedBallControl>(this);
    team.OnGainPossession.Remove<&DefendMainState::HandleGainPossession>(this);
    team.OnMessagedToStop.Remove<&DefendMainState::HandleMessagedToStop>(this);
}

void DefendMainState::HandleGainPossession() { Machine()->ChangeState<AttackMainState>(); }

void DefendMainState::HandleGoalKeeperGainedBallControl() {
    // Set before the change, so the value is in place when the counter kick is entered.
    // AttackMainState passes false at the same point.
    _counterKickMainState->GoalKeeperHasBall = true;
    Machine()->ChangeState<CounterKickMainState>();
}

void DefendMainState::HandleMessagedToStop() { Machine()->ChangeState<WaitMainState>(); }

} // namespace team
