/*
 * Waits between normal and extra time, then sets the match up for the extra half. Enter and Exit
 * mirror each other in the event link, the menu events and the on-screen controls.
 * ContinueToExtraTime resets the shared match state first and changes state last, so what follows
 * sees the new values.
 */
#include "match/management/states/matchstopped/NormalTimeOver.h"

#include "common/ActionUtility.h"
#include "engine/core/Random.h"
#include "match/entities/Team.h"
#include "match/management/MatchManager.h"
#include "match/management/OnScreenControls.h"
#include "match/management/states/MatchState.h"
#include "match/management/states/matchon/BroadcastMatchStatus.h"

namespace matchstates {

void NormalTimeOver::Enter() {
    BState::Enter();
    MatchManager& manager = ManagerOf(*this);
    // Despite its name, this event is what starts extra time here.
    manager.OnContinueToNormalTime.Add<&NormalTimeOver::ContinueToExtraTime>(this);
    ActionUtility::Invoke_Action(manager.ScoreLine(false), manager.OnEnterNormalTimeIsOverState);
    OnScreenControls::SetVisible(false);
}

void NormalTimeOver::Exit() {
    BState::Exit();
    MatchManager& manager = ManagerOf(*this);
    manager.OnContinueToNormalTime.Remove<&NormalTimeOver::ContinueToExtraTime>(this);
    ActionUtility::Invoke_Action(manager.OnExitNormalTimeIsOverState);
    OnScreenControls::SetVisible(true);
}

void NormalTimeOver::ContinueToExtraTime() {
    MatchManager& manager = ManagerOf(*this);
    manager.CurrGameTime = GameTimeEnum::ExtraTime;
    Team* away = manager.TeamAway;
    Team* home = manager.TeamHome;
    if (away) away->HasInitialKickOff = false;
    if (home) home->HasInitialKickOff = false;
    // A draw of 0.3 gives away the kick-off and 0.7 gives it to home; SwitchSides later hands the
    // second half to the other side.
    const bool awayKicksOff = engine::Random::value() <= 0.5f;
    if (awayKicksOff && away) away->HasInitialKickOff = true;
    if (!awayKicksOff && home) home->HasInitialKickOff = true;
    // The toss decides the kick-off of extra time itself, not only of its second half: without this
    // the side left holding the kick-off from the end of normal time would start extra time.
    if (away) away->HasKickOff = away->HasInitialKickOff;
    if (home) home->HasKickOff = home->HasInitialKickOff;
    // Back to 1 so that CheckNextMatchStatus sends the end of this half to half time, not to the
    // final whistle.
    manager.CurrentHalf = 1;
    manager.NextStopTime += manager.ExtraTimeHalfLength;
    MatchOnMachine(*this).ChangeState<BroadcastMatchStatus>();
}

} // namespace matchstates
