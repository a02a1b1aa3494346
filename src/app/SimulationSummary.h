#pragma once
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/matchday/MatchDayReport.h"

namespace app {

// What a run of simulated matches added up to: how many finished, the goals, the stoppages by the
// restart they called for, how much of the time the ball was in play, and which matches did not end.
class SimulationSummary {
public:
    struct UnfinishedMatch {
        int number = 0;
        std::uint32_t seed = 0;
        MatchDayEnd end = MatchDayEnd::Stalled;
        std::string reason;
    };

    void Add(const MatchDayReport& report, int number);

    int Matches() const { return _matches; }
    int Goals() const { return _goals; }
    double GoalsPerMatch() const { return PerMatch(_goals); }
    // Stoppages by restart ("throw-in", "corner kick", "goal kick"), kick-offs after goals and a keeper's
    // counter kicks, each kind with its count; kinds that never happened are listed with 0.
    const std::map<std::string, int>& Restarts() const { return _restarts; }
    // Dives over shots on target; 0 without any.
    double DiveShare() const;
    // Outfield player-seconds over all outfield player-seconds in play; 0 before any play.
    double OutfieldShare(double seconds) const;
    // In-play time over in-play and out-of-play time; 0 before any play.
    double InPlayShare() const;
    const std::vector<UnfinishedMatch>& Unfinished() const { return _unfinished; }
    const MatchDayPlay& Play() const { return _play; }
    // Passes tried by both sides in all the matches (the matches' statistics).
    int Passes() const { return _passes; }
    // Shots on target of both sides in all the matches (the matches' statistics).
    int ShotsOnTarget() const { return _shotsOnTarget; }

    std::string Text() const;
    nlohmann::json Json() const;

private:
    // A count over the matches added so far; 0 before any.
    double PerMatch(int count) const;

    int _matches = 0;
    int _goals = 0;
    int _minGoals = -1;
    int _maxGoals = 0;
    int _goallessMatches = 0;
    int _shots = 0;
    std::map<std::string, int> _restarts = {
        {"throw-in", 0}, {"corner kick", 0}, {"goal kick", 0}, {"kick-off after a goal", 0}, {"counter kick", 0}};
    double _inPlaySeconds = 0.0;
    double _outOfPlaySeconds = 0.0;
    std::vector<UnfinishedMatch> _unfinished;
    // How the matches were played, added up (MatchDayPlay), and the longest stretch without a shot of
    // any one match.
    MatchDayPlay _play;
    int _passes = 0;
    int _shotsOnTarget = 0;
};

} // namespace app
