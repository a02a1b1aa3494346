#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/matchday/MatchDaySetup.h"
#include "game/matchday/MatchStatisticsFigures.h"

// Something that happened in a match, as a match report lists it.
enum class MatchDayEventKind {
    KickOff,          // team: the side that kicked off
    Goal,             // team: the side that scored; text: the score line with short names
    Stoppage,         // text: the restart the ball's leaving the field calls for ("throw-in", ...)
    Shot,             // team: the side that shot
    CounterKick,      // team: the side whose keeper took the ball in his hands and will put it back into play
    HalfTime,         // text: the score line with full names
    NormalTimeOver,   // text: the score line with full names; extra time follows
    FullTime,         // text: the score line with full names
    RestartNotTaken,  // text: the restart the match was left waiting for
    Stalled,          // text: what the match was stuck in
    TimeLimit,        // text: how long the match had run
};

struct MatchDayEvent {
    MatchDayEventKind kind = MatchDayEventKind::KickOff;
    // 1 or 2; extra time counts its halves afresh.
    int half = 1;
    bool extraTime = false;
    // The match clock when it happened.
    int minutes = 0;
    int seconds = 0;
    std::string team;
    std::string text;
    // Something about the event that looks wrong (a kick-off by the side that should not take it).
    std::string note;
};

// How a headless match ended.
enum class MatchDayEnd {
    FullTime,
    // Play stopped for a throw-in, corner or goal kick that the teams never took.
    RestartNotTaken,
    // Neither the clock nor the match's state moved for too long.
    Stalled,
    // The match ran past the hard limit on simulated time.
    TimeLimit,
};

struct MatchDayWarning {
    std::string message;
    int count = 0;
};

// How the match was played, counted while the ball was in play (MatchPlayTally).
struct MatchDayPlay {
    // A keeper going down for a shot, and a dive that pushes the ball away instead of holding it.
    int dives = 0;
    int parries = 0;
    // The longest run of game time with the ball in play and no shot, in seconds.
    double longestWithoutShotSeconds = 0.0;
    // Outfield player-seconds with the ball in play: in all, going to or holding a support spot, and
    // marking an opponent.
    double outfieldSeconds = 0.0;
    double supportingSeconds = 0.0;
    double markingSeconds = 0.0;
};

// One headless match from the first kick-off to its end.
struct MatchDayReport {
    std::uint32_t seed = 0;
    MatchDayChoices choices;
    std::string awayName, awayShortName;
    std::string homeName, homeShortName;
    int awayGoals = 0;
    int homeGoals = 0;
    std::vector<MatchDayEvent> events;
    MatchDayEnd end = MatchDayEnd::Stalled;
    // The manager's verdict at full time ("Home Team Won", "Away Team Won", "Draw"); empty when the match
    // did not reach full time.
    std::string result;
    // Frames stepped from the scene load on, and the game time they make.
    int frames = 0;
    double simulatedSeconds = 0.0;
    // Game time with the ball in play (the match clock running), and game time from the ball going out
    // of play or into a goal to the restart that puts it back; kick-offs of halves and half time count
    // in neither.
    double inPlaySeconds = 0.0;
    double outOfPlaySeconds = 0.0;
    // The match's figures as the statistics panel shows them.
    MatchStatisticsFigures statistics;
    MatchDayPlay play;
    // Each distinct warning the game logged during the match, in the order first seen.
    std::vector<MatchDayWarning> warnings;
};

// Whether the kick-off at events[index] restarts play after a goal rather than starting a half.
bool FollowsAGoal(const std::vector<MatchDayEvent>& events, std::size_t index);

// The names a report prints: "kick-off", "goal", "half time", ...; "full time", "restart not taken", ...
const char* MatchDayEventKindName(MatchDayEventKind kind);
const char* MatchDayEndName(MatchDayEnd end);
