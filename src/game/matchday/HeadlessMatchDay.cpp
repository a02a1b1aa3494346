/*
 * Plays a match by stepping the engine in fixed slices of time and writes what happens into one
 * report. Begin clears the old run, seeds the random numbers, loads the scene and runs one frame
 * before it sets up the match and subscribes to the manager. Step then advances one frame and, in
 * this order, checks for full time, counts playing time, answers the manager's questions and runs
 * the watchdog. The manager's events merely raise pending flags; the calls back into the manager
 * are made after the engine's frame has returned. Either full time or a call to End sets
 * _finished, after which Step refuses to go on.
 */
#include "game/matchday/HeadlessMatchDay.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeName.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "fsm/IFSM.h"
#include "game/data/InGameTeamDto.h"
#include "game/matchday/MatchEventRecorder.h"
#include "game/matchday/MatchStatistics.h"
#include "game/matchday/MatchPlayTally.h"
#include "match/ai/team/TeamFSM.h"
#include "match/entities/Team.h"
#include "match/management/MatchManager.h"
#include "match/management/MatchManagerFSM.h"
#include "match/management/states/matchon/ExhaustHalf.h"
#include "scenes/GameSetup.h"
#include "scenes/MatchSceneNames.h"

namespace {

// The innermost current state of the manager's machine: it changes whenever the match moves on.
const IState* LeafState(const MatchManager& manager) {
    // Descends through nested machines: a state that is itself an IFSM is entered, and the cast
    // gives null at a plain state, which ends the loop. The result is null when the outer machine
    // is missing or has no current state.
    const IState* leaf = nullptr;
    const IFSM* machine = manager.FSM;
    while (machine) {
        const IState* state = machine->CurrentState();
        if (!state) break;
        leaf = state;
        machine = dynamic_cast<const IFSM*>(state);
    }
    return leaf;
}

// "AttackMainState", "KickOffMainState/TakeKickOff": a team machine's current states, outermost first.
std::string StatePath(const IFSM* machine) {
    // Walks down like LeafState but keeps each level's type name, so a nested machine reads
    // "Outer/Inner". A null machine is accepted and yields "no state".
    std::string path;
    while (machine) {
        const IState* state = machine->CurrentState();
        if (!state) break;
        if (!path.empty()) path += '/';
        path += engine::ShortTypeName(typeid(*state));
        machine = dynamic_cast<const IFSM*>(state);
    }
    return path.empty() ? "no state" : path;
}

// Where both teams' machines are, for a match that stopped moving.
std::string TeamStates(const MatchManager& manager) {
    std::string text;
    for (const Team* team : {manager.TeamAway, manager.TeamHome}) {
        if (!team) continue;
        // The object's name stands in when the team has no data yet, so a stall early in a match
        // can still be described.
        const std::string name = team->TeamData() ? team->TeamData()->ShortName() : team->gameObject().name;
        text += (text.empty() ? "" : ", ") + name + " in " + StatePath(team->GetComponent<TeamFSM>());
    }
    return text;
}

// The wall clock a headless match reads: a fixed moment plus the game time played, so the game's
// rare reads of the time of day (the kick-off pass draws its receiver from the clock's millisecond)
// come out the same on every run.
std::chrono::system_clock::time_point SimulatedWallClock() {
    constexpr std::chrono::seconds kStartOfPlay{1704067200}; // 2024-01-01 00:00:00 UTC
    // The cast cuts the fraction to the system clock's own tick. After 90.5 s of game time the
    // clock reads 00:01:30.5 on the fixed day.
    const auto played = std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(engine::Time::timeAsDouble));
    return std::chrono::system_clock::time_point(kStartOfPlay) + played;
}

// Null means that no restart is awaited, so it must be ruled out before strcmp reads the text.
bool IsKickOff(const char* restart) { return restart && std::strcmp(restart, "kick-off") == 0; }

std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f s", seconds);
    return text;
}

} // namespace

// Copies the seed and choices so that Report() already names them before Begin; the engine is not
// touched until then.
HeadlessMatchDay::HeadlessMatchDay(const Options& options) : _options(options) {
    _report.seed = options.seed;
    _report.choices = options.choices;
}

// The manager's handlers and the log sink both hold this object's address, so they must be taken
// back before the members go.
HeadlessMatchDay::~HeadlessMatchDay() {
    StopListening();
    if (_sinkInstalled) engine::Debug::SetSink(_previousSink);
    if (_clockInstalled) engine::Clock::SetSource({});
}

float HeadlessMatchDay::TimeLimitSeconds() const {
    if (_options.timeLimitSeconds > 0.0f) return _options.timeLimitSeconds;
    // Two halves of normal time and two of extra time, 120 match minutes of clock ticks, taken twice
    // over for the stoppages, plus two minutes for broadcasts and kick-offs.
    // The clock ticks at most once a frame, however short its period.
    const float secondsPerTick =
        std::max(_options.choices.halfLength / 45.0f * MatchManager::ClockRate, _options.frameSeconds);
    // With frames of 1/60 s and a tick period shorter than that, secondsPerTick is 1/60 and the
    // limit is 2 * 7200 / 60 + 120 = 360 s. A tick of 0.1 s gives 1440 + 120 = 1560 s.
    return 2.0f * 120.0f * 60.0f * secondsPerTick + 120.0f;
}

// Can be called again for another match. The listeners go first because the recorder and the tally
// were given parts of _report to write to. If a check below throws, _begun is still false and Step
// does nothing.
void HeadlessMatchDay::Begin() {
    StopListening();
    _report = MatchDayReport{};
    _report.seed = _options.seed;
    _report.choices = _options.choices;
    _finished = false;
    _begun = false;
    _pendingTouch = _pendingSecondHalf = _pendingExtraTime = false;
    _ballOutOfPlay = false;
    _eventsSeen = 0;
    engine::Clock::SetSource(&SimulatedWallClock);
    _clockInstalled = true;
    // The sink is installed once per object. Doing it again on a second Begin would save our own
    // lambda as the previous sink, and CaptureWarning would then call itself without end for other
    // kinds of message.
    if (!_sinkInstalled) {
        _previousSink = engine::Debug::SetSink(
            [this](engine::LogKind kind, const std::string& message) { CaptureWarning(kind, message); });
        _sinkInstalled = true;
    }

    engine::Runtime::Reset();
    // Seeded before the scene loads, so random draws made during loading and in the first frame
    // also follow from the seed.
    engine::Random::InitState(_options.seed);
    engine::SceneManager::LoadSceneNow(MatchSceneNames::Scene);
    // The scene's components start in the first frame, the manager's machine with them; the match day
    // sets the match up on the frame after the scene has loaded.
    engine::Runtime::Step(_options.frameSeconds);
    // The start-up frame counts, so Step's product of frames and frame length agrees with this
    // first value.
    _report.frames = 1;
    _report.simulatedSeconds = _options.frameSeconds;

    MatchManager* manager = MatchManager::Instance();
    if (!manager) throw MatchDayError("the match scene has no match manager");
    if (!manager->FSM) throw MatchDayError("the match scene's match manager has no state machine");
    MatchDaySetup::InitializeMatch(*manager, GameSetup::Data(), _options.choices);
    // Kept once the setup has succeeded, so after a failed setup StopListening finds no manager
    // and has no handlers to remove.
    _manager = manager;
    FillTeams(*manager);
    Listen(*manager);
    _begun = true;
    // The watchdog measures from here, so the time spent on loading is not taken for a stall.
    _lastLeafState = LeafState(*manager);
    _lastProgressAt = _report.simulatedSeconds;
    // Comes last so that the recorder, the tally and the flag handlers are already subscribed when
    // the manager starts to raise events.
    manager->Invoke_OnInitialize();
}

bool HeadlessMatchDay::Step() {
    if (!_begun || _finished) return false;
    engine::Runtime::Step(_options.frameSeconds);
    ++_report.frames;
    // Multiplied out from the frame count instead of summed, so rounding errors do not pile up
    // over thousands of frames.
    _report.simulatedSeconds = static_cast<double>(_report.frames) * _options.frameSeconds;

    // Fetched afresh because the frame just run may have destroyed the manager.
    MatchManager* manager = _manager.Get();
    if (!manager) {
        End(MatchDayEnd::Stalled, MatchDayEventKind::Stalled, "the match manager was destroyed");
        return false;
    }
    // Checked before the watchdog, so a match that finishes in the very frame in which a limit
    // runs out is still reported as full time.
    if (_recorder->MatchOver()) {
        _report.end = MatchDayEnd::FullTime;
        _report.result = _recorder->ResultText();
        FillTeams(*manager);
        _finished = true;
        return false;
    }
    CountPlayingTime();
    AnswerTheMatch(*manager);
    Watch(*manager);
    return !_finished;
}

const MatchDayReport& HeadlessMatchDay::Play() {
    Begin();
    while (Step()) {
    }
    return _report;
}

// False as well when there is no manager, as before Begin.
bool HeadlessMatchDay::InOpenPlay() const {
    const MatchManager* manager = _manager.Get();
    return manager && manager->IsInState<matchstates::ExhaustHalf>();
}

// The recorder appends to the report's events and the tally fills its play figures in place, so
// _report must stay where it is while they live.
void HeadlessMatchDay::Listen(MatchManager& manager) {
    _recorder = std::make_unique<MatchEventRecorder>(manager, _report.events);
    _statistics = std::make_unique<MatchStatistics>(manager);
    _tally = std::make_unique<MatchPlayTally>(manager, _report.play);
    manager.OnEnterWaitForMatchOnInstruction.Add<&HeadlessMatchDay::SwitchToMatchOn>(this);
    manager.OnEnterHalfTimeState.Add<&HeadlessMatchDay::HalfTimeReached>(this);
    manager.OnEnterNormalTimeIsOverState.Add<&HeadlessMatchDay::NormalTimeOverReached>(this);
}

// Releases the helpers, then removes the handlers while _manager still points at the manager, and
// forgets it last. A second call finds nothing left to do.
void HeadlessMatchDay::StopListening() {
    _tally.reset();
    _recorder.reset();
    _statistics.reset();
    if (MatchManager* manager = _manager.Get()) {
        manager->OnEnterWaitForMatchOnInstruction.Remove<&HeadlessMatchDay::SwitchToMatchOn>(this);
        manager->OnEnterHalfTimeState.Remove<&HeadlessMatchDay::HalfTimeReached>(this);
        manager->OnEnterNormalTimeIsOverState.Remove<&HeadlessMatchDay::NormalTimeOverReached>(this);
    }
    _manager.Reset();
}

// A player would touch the screen, press "continue" at half time and choose extra time; the answers
// come on the frame after the question, as a button press would.
void HeadlessMatchDay::AnswerTheMatch(MatchManager& manager) {
    // Each flag is cleared before its call, so a question raised from inside the call sets it
    // again and is answered after the next frame.
    if (_pendingTouch) {
        _pendingTouch = false;
        manager.Instance_OnMessagedSwitchToMatchOn();
    }
    if (_pendingSecondHalf) {
        _pendingSecondHalf = false;
        manager.Instance_OnContinueToSecondHalf();
    }
    if (_pendingExtraTime) {
        _pendingExtraTime = false;
        manager.Invoke_OnContinueToNormalTime();
    }
}

void HeadlessMatchDay::CountPlayingTime() {
    // _eventsSeen remembers the position between frames, so an event is examined once, however
    // many frames follow it.
    for (; _eventsSeen < _report.events.size(); ++_eventsSeen) {
        const MatchDayEventKind kind = _report.events[_eventsSeen].kind;
        if (kind == MatchDayEventKind::Stoppage || kind == MatchDayEventKind::Goal) _ballOutOfPlay = true;
        // A half that ends while the ball is out is not waiting for its restart any more.
        if (kind == MatchDayEventKind::HalfTime || kind == MatchDayEventKind::NormalTimeOver ||
            kind == MatchDayEventKind::FullTime)
            _ballOutOfPlay = false;
    }
    if (_tally) _tally->Step(_options.frameSeconds, InOpenPlay());
    // Open play wins over the flag and clears it, which is how a taken restart ends the
    // out-of-play count. With frames of 1/60 s, 90 frames in play add 1.5 s. Time outside open
    // play with the flag down goes to neither total.
    if (InOpenPlay()) {
        _ballOutOfPlay = false;
        _report.inPlaySeconds += _options.frameSeconds;
    } else if (_ballOutOfPlay) {
        _report.outOfPlaySeconds += _options.frameSeconds;
    }
}

void HeadlessMatchDay::Watch(MatchManager& manager) {
    const double now = _report.simulatedSeconds;
    const IState* leaf = LeafState(manager);
    const int ticks = _recorder->TickCount();
    // Either sign of progress restarts the stall timer: a different innermost state, or a clock
    // tick while the state stays the same, as in a long spell of open play.
    if (leaf != _lastLeafState || ticks != _lastTickCount) {
        _lastLeafState = leaf;
        _lastTickCount = ticks;
        _lastProgressAt = now;
    }
    const char* awaited = manager.AwaitedRestart();
    // The wait is timed from the frame in which the awaited restart changed; a change to null,
    // when nothing is awaited, resets it too.
    if (awaited != _awaitedRestart) {
        _awaitedRestart = awaited;
        _awaitedSince = now;
    }

    // The first condition that holds decides the end, so one ending is recorded per match. With a
    // 120 s wait, a throw-in first seen at 300 s ends the match at 420 s unless a later check has
    // done so sooner. A kick-off is left to the stall check.
    if (awaited && !IsKickOff(awaited) && now - _awaitedSince >= _options.restartWaitSeconds) {
        End(MatchDayEnd::RestartNotTaken, MatchDayEventKind::RestartNotTaken, awaited);
    } else if (now - _lastProgressAt >= _options.stallSeconds) {
        const std::string where = manager.CurrentStateName() + "; teams: " + TeamStates(manager);
        End(MatchDayEnd::Stalled, MatchDayEventKind::Stalled,
            IsKickOff(awaited) ? "the kick-off was not taken within " + Seconds(_options.stallSeconds) + " (" + where + ")"
                               : "no clock tick or change of state for " + Seconds(_options.stallSeconds) + " in " + where);
    } else if (now >= TimeLimitSeconds()) {
        End(MatchDayEnd::TimeLimit, MatchDayEventKind::TimeLimit,
            "the match ran past the limit of " + Seconds(TimeLimitSeconds()) + " of simulated time");
    }
}

// Closes a match that did not reach full time, so the report's result stays empty. The kind is set
// again because a default event, used without a recorder, would say kick-off. If the manager is
// gone, names and goals keep the values of the last FillTeams.
void HeadlessMatchDay::End(MatchDayEnd end, MatchDayEventKind kind, std::string text) {
    MatchDayEvent event = _recorder ? _recorder->Stamp(kind) : MatchDayEvent{};
    event.kind = kind;
    event.text = std::move(text);
    _report.events.push_back(std::move(event));
    _report.end = end;
    if (MatchManager* manager = _manager.Get()) FillTeams(*manager);
    _finished = true;
}

void HeadlessMatchDay::FillTeams(const MatchManager& manager) {
    if (manager.AwayTeamData) {
        _report.awayName = manager.AwayTeamData->Name();
        _report.awayShortName = manager.AwayTeamData->ShortName();
    }
    if (manager.HomeTeamData) {
        _report.homeName = manager.HomeTeamData->Name();
        _report.homeShortName = manager.HomeTeamData->ShortName();
    }
    _report.awayGoals = manager.TeamAway ? manager.TeamAway->Goals : 0;
    _report.homeGoals = manager.TeamHome ? manager.TeamHome->Goals : 0;
    // Begin calls this before Listen has created the statistics, so the figures keep their
    // defaults until the match ends.
    if (_statistics) _report.statistics = _statistics->Figures();
}

// Other kinds go on to the earlier sink, if there was one. Warnings are merged by their exact
// text: the same message three times makes one entry with count 3, at the place where it was first
// seen.
void HeadlessMatchDay::CaptureWarning(engine::LogKind kind, const std::string& message) {
    if (kind != engine::LogKind::Warning) {
        if (_previousSink) _previousSink(kind, message);
        return;
    }
    for (MatchDayWarning& warning : _report.warnings)
        if (warning.message == message) {
            ++warning.count;
            return;
        }
    _report.warnings.push_back({message, 1});
}
