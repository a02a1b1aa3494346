/*
 * Connects the pitch's events to the match while the ball is in play. Enter binds the goals, the
 * touch line and goal line triggers, the pause request and the clock, and starts the ticking
 * routine on the manager; Exit undoes all of it. The handlers record what the restart needs, such
 * as the ball's position, and then leave the state, for a stoppage through StopPlay or for the
 * pause directly. Each return to play goes through Enter again.
 */
#include "match/management/states/matchon/ExhaustHalf.h"

#include "common/ActionUtility.h"
#include "fsm/IFSM.h"
#include "match/entities/Ball.h"
#include "match/entities/CornerGoalKickTriggers.h"
#include "match/entities/Goal.h"
#include "match/entities/Team.h"
#include "match/entities/ThrowInTrigger.h"
#include "match/management/MatchManager.h"
#include "match/management/TimeManager.h"
#include "match/management/states/MatchState.h"
#include "match/management/states/matchon/MatchPausedMainState.h"
#include "match/management/states/matchon/MatchStoppedMainState.h"

namespace matchstates {

void ExhaustHalf::Enter() {
    BState::Enter();
    MatchManager& manager = ManagerOf(*this);
    Team* away = manager.TeamAway;
    Team* home = manager.TeamHome;
    Goal* awayGoal = away ? away->Goal() : nullptr;
    Goal* homeGoal = home ? home->Goal() : nullptr;

    ActionUtility::Invoke_Action(manager.OnEnterExhaustHalfState);
    manager.OnMatchPaused.Add<&ExhaustHalf::PauseRequested>(this);

    // The score goes up before the goal handler below reads it for the score line. A team's goal is
    // the one it defends: the ball in it scores for the other side.
    if (awayGoal) awayGoal->OnCollideWithBall.Add<&Team::OnOppScoredAGoal>(away);
    if (homeGoal) homeGoal->OnCollideWithBall.Add<&Team::OnOppScoredAGoal>(home);
    // The other half of the pairing: a ball in the away goal reaches the away team as a goal
    // against it and the home team as its own goal scored.
    if (awayGoal && home) awayGoal->OnCollideWithBall.Add<&Team::OnTeamScoredAGoal>(home);
    if (homeGoal && away) homeGoal->OnCollideWithBall.Add<&Team::OnTeamScoredAGoal>(away);

    for (ThrowInTrigger* trigger : {manager.LeftThrowInTrigger, manager.RightThrowInTrigger})
        if (trigger) trigger->OnCollidedWithBall.Add<&ExhaustHalf::BallOverTouchLine>(this);

    for (Goal* goal : {awayGoal, homeGoal})
        if (goal) goal->OnCollideWithBall.Add<&ExhaustHalf::GoalScored>(this);

    for (Team* team : {away, home})
        if (team && team->CornerGoalKickTriggers())
            team->CornerGoalKickTriggers()->OnCollidedWithBall.Add<&ExhaustHalf::BallOverGoalLine>(this);

    // Without a clock the state still runs, but it gets no ticks and so cannot end the half.
    if (TimeManager* clock = TimeManager::Instance()) {
        clock->OnTick.Add<&ExhaustHalf::Tick>(this);
        // The manager runs the routine, so the id is kept for Exit to stop it there.
        _executingCoroutine = manager.StartCoroutine(clock->TickTime());
    }
}

// Mirrors Enter binding for binding. A team handler left behind would be bound again at the next
// spell of play, and one goal would then be reported to that team twice.
void ExhaustHalf::Exit() {
    BState::Exit();
    MatchManager& manager = ManagerOf(*this);
    Team* away = manager.TeamAway;
    Team* home = manager.TeamHome;
    Goal* awayGoal = away ? away->Goal() : nullptr;
    Goal* homeGoal = home ? home->Goal() : nullptr;

    ActionUtility::Invoke_Action(manager.OnExitExhaustHalfState);
    manager.OnMatchPaused.Remove<&ExhaustHalf::PauseRequested>(this);
    if (awayGoal) awayGoal->OnCollideWithBall.Remove<&Team::OnOppScoredAGoal>(away);
    if (homeGoal) homeGoal->OnCollideWithBall.Remove<&Team::OnOppScoredAGoal>(home);
    if (awayGoal && home) awayGoal->OnCollideWithBall.Remove<&Team::OnTeamScoredAGoal>(home);
    if (homeGoal && away) homeGoal->OnCollideWithBall.Remove<&Team::OnTeamScoredAGoal>(away);
    for (ThrowInTrigger* trigger : {manager.LeftThrowInTrigger, manager.RightThrowInTrigger})
        if (trigger) trigger->OnCollidedWithBall.Remove<&ExhaustHalf::BallOverTouchLine>(this);
    for (Goal* goal : {awayGoal, homeGoal})
        if (goal) goal->OnCollideWithBall.Remove<&ExhaustHalf::GoalScored>(this);
    for (Team* team : {away, home})
        if (team && team->CornerGoalKickTriggers())
            team->CornerGoalKickTriggers()->OnCollidedWithBall.Remove<&ExhaustHalf::BallOverGoalLine>(this);
    if (TimeManager* clock = TimeManager::Instance()) clock->OnTick.Remove<&ExhaustHalf::Tick>(this);

    // An id of 0 means that no routine was started, as when there is no clock.
    if (_executingCoroutine != 0) manager.StopCoroutine(_executingCoroutine);
    _executingCoroutine = 0;
}

void ExhaustHalf::Tick(int minutes, int seconds) {
    MatchManager& manager = ManagerOf(*this);
    // Goes out before the check below, so listeners also receive the tick that ends the half.
    ActionUtility::Invoke_Action(manager.CurrentHalf, minutes, seconds, manager.OnTick);
    // Only whole minutes count. With a stop time of 45, the tick to 44:59 compares 45 with 44 and
    // play goes on; the next one rolls over to 45:00 and stops it.
    if (manager.NextStopTime <= static_cast<float>(minutes)) StopPlay(MatchStatuses::HalfExhausted);
}

void ExhaustHalf::GoalScored() {
    MatchManager& manager = ManagerOf(*this);
    // The score line is sent while play is still on, before StopPlay switches the state.
    ActionUtility::Invoke_Action(manager.ScoreLine(true), manager.OnGoalScored);
    StopPlay(MatchStatuses::GoalScored);
}

void ExhaustHalf::BallOverTouchLine(engine::Vec3 position) {
    ManagerOf(*this).CachedBallPosition = position;
    StopPlay(MatchStatuses::ThrowIn);
}

void ExhaustHalf::BallOverGoalLine(Team* team, engine::Vec3 position) {
    MatchManager& manager = ManagerOf(*this);
    // The manager keeps the position for either outcome; below, the side that restarts gets its
    // own copy.
    manager.CachedBallPosition = position;
    // The last touch decides: off a defender of this goal line it is a corner for the other side, off
    // anyone else a goal kick for this side.
    const Ball* ball = Ball::Instance();
    // With no ball or no recorded touch this is null, the search is skipped and the result is a
    // goal kick.
    const Player* lastTouch = ball ? ball->OwnerWithLastTouch : nullptr;
    bool touchedByDefender = false;
    if (team && lastTouch)
        for (const auto& teamPlayer : team->Players)
            if (teamPlayer && teamPlayer->Player == lastTouch) touchedByDefender = true;
    if (touchedByDefender) {
        // The corner belongs to the other side, so the position goes to the opponent and not to
        // the team of this goal line.
        if (Team* opponent = team->Opponent()) opponent->CachedBallPosition = position;
        StopPlay(MatchStatuses::CornerKick);
    } else {
        if (team) team->CachedBallPosition = position;
        StopPlay(MatchStatuses::GoalKick);
    }
}

// Leaves MatchStatus alone and bypasses MatchStoppedMainState, so OnStopMatch is not raised and
// the teams are not told to stop.
void ExhaustHalf::PauseRequested() {
    MatchManager& manager = ManagerOf(*this);
    ActionUtility::Invoke_Action(manager.ScoreLine(true), manager.OnEnterMatchPausedState);
    Machine()->ChangeState<MatchPausedMainState>();
}

void ExhaustHalf::StopPlay(MatchStatuses status) {
    // Written before the switch, because the stoppage states go by this value to tell why play
    // stopped.
    ManagerOf(*this).MatchStatus = status;
    Machine()->ChangeState<MatchStoppedMainState>();
}

} // namespace matchstates
