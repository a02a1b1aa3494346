/*
 * Runs a team's open play while it has the ball. Enter notes where the formation root stands and
 * subscribes to three team events, which are what end the state; Exit puts the root back and
 * unsubscribes. Execute counts down the starting delay by frame time. ManualExecute first makes
 * sure somebody goes for a loose ball, delay or not, and moves the team up only once the delay is
 * over.
 */
#include "match/ai/team/AttackMainState.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/data/AttackTactic.h"
#include "game/data/Formation.h"
#include "game/data/InGameTeamDto.h"
#include "match/ai/infield/ChaseBallMainState.h"
#include "match/ai/infield/InFieldPlayerFSM.h"
#include "match/ai/team/CounterKickMainState.h"
#include "match/ai/team/DefendMainState.h"
#include "match/ai/team/TeamStateSupport.h"
#include "match/ai/team/WaitMainState.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/entities/Team.h"
#include "match/entities/TeamPlayer.h"

namespace team {

namespace {

float AttackTransitionSpeed(const Team& team) {
    // A team without a record or an attack tactic gets a speed of 0.
    const auto& data = team.TeamData();
    return data && data->AttackTactic() ? data->AttackTactic()->TransistIntoAttackSpeed() : 0.0f;
}

} // namespace

void AttackMainState::Initialize() {
    BState::Initialize();
    // Used later without a null check, so the machine must hold a CounterKickMainState.
    _counterKickMainState = Machine()->GetState<CounterKickMainState>();
}

void AttackMainState::Enter() {
    BState::Enter();
    Team& team = TeamOf(*this);
    // Exit restores this position, so a shift of the root during one attack is not carried into
    // the next state.
    if (const Formation* formation = team.Formation()) _originalFormationRootPosition = formation->transform().position();
    _waitTime = DrawTransitionDelay(AttackTransitionSpeed(team));
    if (engine::GameObject* spots = team.PlayerSupportSpots()) spots->SetActive(true);

    team.OnGoalKeeperGainedBallControl.Add<&AttackMainState::HandleGoalKeeperGainedBallControl>(this);
    team.OnLostPossession.Add<&AttackMainState::HandleLostPossession>(this);
    team.OnMessagedToStop.Add<&AttackMainState::HandleMessagedToStop>(this);

    InstructPlayersToGoToHome(team);
}

void AttackMainState::Execute() {
    BState::Execute();
    if (_canAttack) return;
    _waitTime -= engine::Time::deltaTime;
    // Neither Enter nor Exit clears the flag again, so a delay drawn on a later entry is never
    // counted down.
    if (_waitTime < 0.0f) _canAttack = true;
}

void AttackMainState::ManualExecute() {
    BState::ManualExecute();
    Team& team = TeamOf(*this);
    // Nobody on the ball and no pass on its way: the nearest player on his feet goes for it.
    if (!team.ControllingPlayer && !team.ReceivingPlayer) {
        const Ball* ball = TheBall();
        if (TeamPlayer* closest = ball ? team.GetClosestPlayerToPoint(ball->Position()) : nullptr) {
            // Recorded at once, so the next tick finds a controlling player and does not send a
            // second man while this one is still running.
            team.ControllingPlayer = closest->Player;
            if (InFieldPlayerFSM* machine = closest->Player->InFieldPlayerFSM())
                machine->ChangeState<infield::ChaseBallMainState>();
        }
    }
    if (_canAttack) team.MovePlayersUpField();
    // The players near the ball offer the carrier a pass from the support spots.
    const auto& data = team.TeamData();
    // The controlling player may be the one picked a few lines above, who is still on his way to
    // the ball.
    if (_canAttack && team.ControllingPlayer && data && data->AttackTactic() && data->AttackTactic()->SupportInOpenPlay())
        team.SendSupportersInOpenPlay();
}

void AttackMainState::Exit() {
    BState::Exit();
    Team& team = TeamOf(*this);
    if (Formation* formation = team.Formation()) formation->transform().SetPosition(_originalFormationRootPosition);
    if (engine::GameObject* spots = team.PlayerSupportSpots()) spots->SetActive(false);

    // The handlers must come off here: one left behind would change the machine's state while
    // another state is current.
    team.OnGoalKeeperGainedBallControl.Remove<&AttackMainState::HandleGoalKeeperGainedBallControl>(this);
    team.OnLostPossession.Remove<&AttackMainState::HandleLostPossession>(this);
    team.OnMessagedToStop.Remove<&AttackMainState::HandleMessagedToStop>(this);
}

void AttackMainState::HandleGoalKeeperGainedBallControl() {
    // Set before the change, so the value is in place when the counter kick is entered. The
    // attacking side passes false here, the defending side true.
    _counterKickMainState->GoalKeeperHasBall = false;
    Machine()->ChangeState<CounterKickMainState>();
}

void AttackMainState::HandleLostPossession() { Machine()->ChangeState<DefendMainState>(); }

void AttackMainState::HandleMessagedToStop() { Machine()->ChangeState<WaitMainState>(); }

} // namespace team
