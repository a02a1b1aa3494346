/*
 * Turns the match's announcements into report events. The constructor subscribes to the ball, the
 * manager and both teams; the handlers stamp an event with the current half and clock, fill in the
 * side or text and append it to the caller's vector. Some state carries over between
 * announcements: the side expected to kick off is noted when the kick-off is ordered and compared
 * when a team takes it, and the last seen goal totals tell which side a new goal belongs to.
 */
#include "game/matchday/MatchEventRecorder.h"

#include "game/data/InGameTeamDto.h"
#include "match/entities/Ball.h"
#include "match/entities/Goal.h"
#include "match/entities/Shot.h"
#include "match/entities/Player.h"
#include "match/entities/Team.h"
#include "match/management/MatchManager.h"
#include "match/management/TimeManager.h"
#include "match/management/states/matchon/ExhaustHalf.h"

namespace {

// The scene object's name stands in when the team has no data or its short name is empty, so an
// event still names its side.
std::string ShortNameOf(const Team& team) {
    if (team.TeamData() && !team.TeamData()->ShortName().empty()) return team.TeamData()->ShortName();
    return team.gameObject().name;
}

// Null means that the status calls for no restart, and PlayStopped then writes nothing.
const char* RestartName(MatchStatuses status) {
    switch (status) {
    case MatchStatuses::ThrowIn: return "throw-in";
    case MatchStatuses::CornerKick: return "corner kick";
    case MatchStatuses::GoalKick: return "goal kick";
    case MatchStatuses::CounterKick: return "counter kick";
    case MatchStatuses::GoalScored:
    case MatchStatuses::HalfExhausted: return nullptr;
    }
    return nullptr;
}

} // namespace

// The vector is kept by reference, so it must outlive the recorder. Ball and teams are looked up
// here once: one that does not exist yet is not heard later either.
MatchEventRecorder::MatchEventRecorder(MatchManager& manager, std::vector<MatchDayEvent>& events)
    : _manager(&manager), _ball(Ball::Instance()), _away(manager.TeamAway), _home(manager.TeamHome), _events(events) {
    if (Ball* ball = _ball.Get()) ball->OnBallShot.Add<&MatchEventRecorder::BallShot>(this);
    manager.OnTick.Add<&MatchEventRecorder::Tick>(this);
    manager.OnBroadcastTakeKickOff.Add<&MatchEventRecorder::KickOffOrdered>(this);
    manager.OnGoalScored.Add<&MatchEventRecorder::GoalScored>(this);
    manager.OnStopMatch.Add<&MatchEventRecorder::PlayStopped>(this);
    manager.OnEnterHalfTimeState.Add<&MatchEventRecorder::HalfTime>(this);
    manager.OnEnterNormalTimeIsOverState.Add<&MatchEventRecorder::NormalTimeOver>(this);
    manager.OnEnterMatchOverState.Add<&MatchEventRecorder::MatchIsOver>(this);
    if (Team* away = _away.Get()) away->OnTakeKickOff.Add<&MatchEventRecorder::AwayKickedOff>(this);
    if (Team* home = _home.Get()) home->OnTakeKickOff.Add<&MatchEventRecorder::HomeKickedOff>(this);
    if (Team* away = _away.Get())
        away->OnGoalKeeperGainedBallControl.Add<&MatchEventRecorder::AwayKeeperHasTheBall>(this);
    if (Team* home = _home.Get())
        home->OnGoalKeeperGainedBallControl.Add<&MatchEventRecorder::HomeKeeperHasTheBall>(this);
}

// Every Add of the constructor has its Remove here, because the subscriptions hold this recorder's
// address and would otherwise call into a dead object. The references are asked again since ball,
// manager or teams may have gone first.
MatchEventRecorder::~MatchEventRecorder() {
    if (Ball* ball = _ball.Get()) ball->OnBallShot.Remove<&MatchEventRecorder::BallShot>(this);
    if (MatchManager* manager = _manager.Get()) {
        manager->OnTick.Remove<&MatchEventRecorder::Tick>(this);
        manager->OnBroadcastTakeKickOff.Remove<&MatchEventRecorder::KickOffOrdered>(this);
        manager->OnGoalScored.Remove<&MatchEventRecorder::GoalScored>(this);
        manager->OnStopMatch.Remove<&MatchEventRecorder::PlayStopped>(this);
        manager->OnEnterHalfTimeState.Remove<&MatchEventRecorder::HalfTime>(this);
        manager->OnEnterNormalTimeIsOverState.Remove<&MatchEventRecorder::NormalTimeOver>(this);
        manager->OnEnterMatchOverState.Remove<&MatchEventRecorder::MatchIsOver>(this);
    }
    if (Team* away = _away.Get()) away->OnTakeKickOff.Remove<&MatchEventRecorder::AwayKickedOff>(this);
    if (Team* home = _home.Get()) home->OnTakeKickOff.Remove<&MatchEventRecorder::HomeKickedOff>(this);
    if (Team* away = _away.Get())
        away->OnGoalKeeperGainedBallControl.Remove<&MatchEventRecorder::AwayKeeperHasTheBall>(this);
    if (Team* home = _home.Get())
        home->OnGoalKeeperGainedBallControl.Remove<&MatchEventRecorder::HomeKeeperHasTheBall>(this);
}

// Without a manager or clock the matching fields keep their defaults. Every period other than
// normal time counts as extra time.
MatchDayEvent MatchEventRecorder::Stamp(MatchDayEventKind kind) const {
    MatchDayEvent event;
    event.kind = kind;
    if (const MatchManager* manager = _manager.Get()) {
        event.half = manager->CurrentHalf;
        event.extraTime = manager->CurrGameTime != GameTimeEnum::NormalTime;
    }
    if (const TimeManager* clock = TimeManager::Instance()) {
        event.minutes = clock->Minutes;
        event.seconds = clock->Seconds;
    }
    return event;
}

void MatchEventRecorder::Tick(int, int, int) { ++_tickCount; }

void MatchEventRecorder::KickOffOrdered() {
    // Heard before the teams are, so the flags still say whose turn it is.
    Team* away = _away.Get();
    Team* home = _home.Get();
    // Cleared first so that the previous kick-off's side cannot linger; when both flags agree it
    // stays empty, which KickedOff reports in a note.
    _expectedKicker.Reset();
    if (away && home && away->HasKickOff != home->HasKickOff) _expectedKicker = away->HasKickOff ? away : home;
}

void MatchEventRecorder::AwayKickedOff() {
    if (Team* away = _away.Get()) KickedOff(*away);
}

void MatchEventRecorder::HomeKickedOff() {
    if (Team* home = _home.Get()) KickedOff(*home);
}

void MatchEventRecorder::BallShot(const Shot& shot) {
    MatchDayEvent event = Stamp(MatchDayEventKind::Shot);
    // The shooting side is the one attacking the goal the shot is aimed at. The ball's last toucher is
    // not always the shooter: a ball won without a touch being recorded still names the player before.
    if (const Team* shooters = SideShootingAt(shot.ToPosition)) event.team = ShortNameOf(*shooters);
    Add(std::move(event));
}

// Compares the distances from the target to both goals: a target 1 from the away goal and 100 from
// the home goal is a shot by the home side. Null when a team or goal is missing, and the shot is
// then recorded without a team.
const Team* MatchEventRecorder::SideShootingAt(const engine::Vec3& target) const {
    const Team* away = _away.Get();
    const Team* home = _home.Get();
    if (!away || !home || !away->Goal() || !home->Goal()) return nullptr;
    const float toAwayGoal = engine::Vector3::Distance(target, away->Goal()->Position());
    const float toHomeGoal = engine::Vector3::Distance(target, home->Goal()->Position());
    return toAwayGoal < toHomeGoal ? home : away;
}

void MatchEventRecorder::AwayKeeperHasTheBall() {
    if (Team* away = _away.Get()) KeeperHasTheBall(*away);
}

void MatchEventRecorder::HomeKeeperHasTheBall() {
    if (Team* home = _home.Get()) KeeperHasTheBall(*home);
}

void MatchEventRecorder::KeeperHasTheBall(Team& team) {
    // Each side hears of both keepers. A keeper's has-ball flag can still be up from a ball he has
    // already thrown out, so the keeper who has just taken it is the one holding it nearest the ball.
    const Player* keeper = team.GoalKeeper();
    // When both flags are up, only the call for the nearer keeper passes, so one catch gives one
    // event though both sides' handlers run.
    if (!keeper || !keeper->HasBall || KeeperNearestTheBall() != keeper) return;
    // A keeper who gathers the ball from his net after a goal, or while it is out, restarts nothing.
    const MatchManager* manager = _manager.Get();
    if (!manager || !manager->IsInState<matchstates::ExhaustHalf>()) return;
    MatchDayEvent event = Stamp(MatchDayEventKind::CounterKick);
    event.team = ShortNameOf(team);
    Add(std::move(event));
}

const Player* MatchEventRecorder::KeeperNearestTheBall() const {
    const Ball* ball = _ball.Get();
    if (!ball) return nullptr;
    const Player* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (const Team* team : {_away.Get(), _home.Get()}) {
        const Player* keeper = team ? team->GoalKeeper() : nullptr;
        // A keeper whose flag is down is passed over however near he stands; at equal distances
        // the away keeper, looked at first, is kept.
        if (!keeper || !keeper->HasBall) continue;
        const float distance = engine::Vector3::Distance(keeper->Position(), ball->NormalizedPosition());
        if (!nearest || distance < nearestDistance) {
            nearest = keeper;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void MatchEventRecorder::KickedOff(Team& team) {
    MatchDayEvent event = Stamp(MatchDayEventKind::KickOff);
    event.team = ShortNameOf(team);
    // The right side kicking off leaves the note empty. An expected side that was never settled,
    // or has been destroyed since, reads as null and takes the second branch.
    if (Team* expected = _expectedKicker.Get(); expected && expected != &team)
        event.note = ShortNameOf(*expected) + " should have kicked off";
    else if (!expected)
        event.note = "neither side or both sides had the kick-off";
    Add(std::move(event));
}

// The announcement does not name the scorer, so the totals are compared with those of the last
// goal: from 1 away and 0 home to 1 and 1, only the home total has grown. The totals must already
// include the goal here, or the event gets the note instead of a team.
void MatchEventRecorder::GoalScored(std::string scoreLine) {
    MatchDayEvent event = Stamp(MatchDayEventKind::Goal);
    event.text = std::move(scoreLine);
    Team* away = _away.Get();
    Team* home = _home.Get();
    const int awayGoals = away ? away->Goals : 0;
    const int homeGoals = home ? home->Goals : 0;
    if (away && awayGoals > _awayGoals) event.team = ShortNameOf(*away);
    else if (home && homeGoals > _homeGoals) event.team = ShortNameOf(*home);
    else event.note = "the score did not change";
    _awayGoals = awayGoals;
    _homeGoals = homeGoals;
    Add(std::move(event));
}

// The announcement carries no reason; it is read from the manager's status, which must be set
// before the handlers are called.
void MatchEventRecorder::PlayStopped() {
    const MatchManager* manager = _manager.Get();
    const char* restart = manager ? RestartName(manager->MatchStatus) : nullptr;
    if (!restart) return; // goals and the ends of halves have events of their own
    MatchDayEvent event = Stamp(MatchDayEventKind::Stoppage);
    event.text = restart;
    Add(std::move(event));
}

void MatchEventRecorder::HalfTime(std::string scoreLine) {
    MatchDayEvent event = Stamp(MatchDayEventKind::HalfTime);
    event.text = std::move(scoreLine);
    Add(std::move(event));
}

void MatchEventRecorder::NormalTimeOver(std::string scoreLine) {
    MatchDayEvent event = Stamp(MatchDayEventKind::NormalTimeOver);
    event.text = std::move(scoreLine);
    Add(std::move(event));
}

// The event takes the manager's score line, while the announced text is kept apart for ResultText.
void MatchEventRecorder::MatchIsOver(std::string resultText) {
    MatchDayEvent event = Stamp(MatchDayEventKind::FullTime);
    if (const MatchManager* manager = _manager.Get()) event.text = manager->ScoreLine(false);
    Add(std::move(event));
    _result = std::move(resultText);
    _matchOver = true;
}
