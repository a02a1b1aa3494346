#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/matchday/MatchDayReport.h"
#include "game/matchday/MatchDaySetup.h"

class IState;
class MatchEventRecorder;
class MatchStatistics;
class MatchManager;
class MatchPlayTally;

// The match day without a screen or a player: loads the match scene, sets the match up from the
// chosen teams and settings, and makes the game flow's calls at once where a player would press
// something (start on the first touch, continue at half time, go on to extra time). Each frame is a
// fixed step of the engine's frame loop, so the same seed plays the same match.
//
// It also keeps a match from running for ever: play stopped for a restart that nobody takes within
// two minutes of game time ends the match as RestartNotTaken, a match whose clock and state stand
// still ends as Stalled, and one that runs past a hard limit of simulated time ends as TimeLimit.
//
// GameSetup::Run must have registered the match scene (with both sides computer-controlled for a
// match without a player). From Begin until it goes, the game's warnings go into the report, not to
// stderr, and the wall clock the game reads is the simulated one (a fixed moment plus the game time),
// so nothing in a match depends on when it is played; the system clock comes back afterwards.
class HeadlessMatchDay {
public:
    struct Options {
        std::uint32_t seed = 1;
        MatchDayChoices choices;
        float frameSeconds = 1.0f / 60.0f;
        // Game seconds a throw-in, corner, goal kick or counter kick may wait to be taken.
        float restartWaitSeconds = 120.0f;
        // Game seconds without a clock tick or a change of the match's state.
        float stallSeconds = 30.0f;
        // Simulated seconds a match may last; 0 gives twice a match with extra time and two minutes.
        float timeLimitSeconds = 0.0f;
    };

    explicit HeadlessMatchDay(const Options& options);
    ~HeadlessMatchDay();
    HeadlessMatchDay(const HeadlessMatchDay&) = delete;
    HeadlessMatchDay& operator=(const HeadlessMatchDay&) = delete;

    // Replaces whatever was loaded with a fresh match scene, sets the match up and asks the match
    // manager to initialise. Throws MatchDayError for a scene or choice that cannot make a match.
    void Begin();
    // One frame and the flow's answers to it. False once the match has ended (then it does nothing).
    bool Step();
    // Begin, then frames until the match ends.
    const MatchDayReport& Play();

    bool Finished() const { return _finished; }
    const MatchDayReport& Report() const { return _report; }
    MatchManager* Manager() const { return _manager.Get(); }
    // Whether the ball is in play (the match manager runs its clock).
    bool InOpenPlay() const;
    // The simulated-time limit the options give.
    float TimeLimitSeconds() const;

private:
    void SwitchToMatchOn() { _pendingTouch = true; }
    void HalfTimeReached(std::string) { _pendingSecondHalf = true; }
    void NormalTimeOverReached(std::string) { _pendingExtraTime = true; }
    void Listen(MatchManager& manager);
    void StopListening();
    void AnswerTheMatch(MatchManager& manager);
    void Watch(MatchManager& manager);
    void CountPlayingTime();
    void End(MatchDayEnd end, MatchDayEventKind kind, std::string text);
    void CaptureWarning(engine::LogKind kind, const std::string& message);
    void FillTeams(const MatchManager& manager);

    Options _options;
    MatchDayReport _report;
    engine::Ref<MatchManager> _manager;
    std::unique_ptr<MatchEventRecorder> _recorder;
    std::unique_ptr<MatchStatistics> _statistics;
    std::unique_ptr<MatchPlayTally> _tally;
    engine::Debug::Sink _previousSink;
    bool _sinkInstalled = false;
    bool _clockInstalled = false;
    bool _begun = false;
    bool _finished = false;

    bool _pendingTouch = false;
    bool _pendingSecondHalf = false;
    bool _pendingExtraTime = false;

    // Watchdog: what the match was doing when it last moved, and since when.
    const IState* _lastLeafState = nullptr;
    int _lastTickCount = 0;
    double _lastProgressAt = 0.0;
    const char* _awaitedRestart = nullptr;
    double _awaitedSince = 0.0;

    // Whether the ball went out of play or into a goal and has not been put back yet, and how many of
    // the report's events have been looked at for that.
    bool _ballOutOfPlay = false;
    std::size_t _eventsSeen = 0;
};
