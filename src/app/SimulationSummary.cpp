/*
 * Adds match reports up into running totals and presents them as text or JSON. Add does the
 * counting, one call per match; the other methods only read, so the summary can be asked for at
 * any point, even before the first match. Rates and shares are worked out from the totals on
 * request, and each gives 0 when there is nothing to divide by.
 */
#include "app/SimulationSummary.h"

#include <algorithm>
#include <cstdio>

namespace app {
namespace {

// `format` must take exactly one double; a result longer than 63 characters is cut off.
std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

// Nothing checks for repeats, so a report added twice counts twice. `number` is kept just to name
// the match if it is unfinished.
void SimulationSummary::Add(const MatchDayReport& report, int number) {
    ++_matches;
    const int goals = report.awayGoals + report.homeGoals;
    _goals += goals;
    // -1 stands for no match yet. Totals of 3 and then 1 give a minimum of 3, then 1; a start at 0
    // would have stayed at 0.
    _minGoals = _minGoals < 0 ? goals : std::min(_minGoals, goals);
    _maxGoals = std::max(_maxGoals, goals);
    if (goals == 0) ++_goallessMatches;
    _inPlaySeconds += report.inPlaySeconds;
    _outOfPlaySeconds += report.outOfPlaySeconds;
    // Passes and shots on target come from the match statistics, while shots are counted from the
    // events below, so the two kinds of figure have separate sources.
    _passes += report.statistics.home.passesTried + report.statistics.away.passesTried;
    _shotsOnTarget += report.statistics.home.shotsOnTarget + report.statistics.away.shotsOnTarget;
    _play.dives += report.play.dives;
    _play.parries += report.play.parries;
    // The one play figure that is not summed: stretches in different matches do not join up.
    _play.longestWithoutShotSeconds = std::max(_play.longestWithoutShotSeconds, report.play.longestWithoutShotSeconds);
    _play.outfieldSeconds += report.play.outfieldSeconds;
    _play.supportingSeconds += report.play.supportingSeconds;
    _play.markingSeconds += report.play.markingSeconds;

    // Kick-offs that start a half are passed over; only those after a goal count as restarts, and
    // telling them apart takes the position in the list.
    for (std::size_t i = 0; i < report.events.size(); ++i) {
        const MatchDayEvent& event = report.events[i];
        // The event's text is the key, so a restart name not listed at the start gets its own
        // entry, beginning from 0.
        if (event.kind == MatchDayEventKind::Stoppage) ++_restarts[event.text];
        else if (event.kind == MatchDayEventKind::Shot) ++_shots;
        else if (event.kind == MatchDayEventKind::CounterKick) ++_restarts["counter kick"];
        else if (event.kind == MatchDayEventKind::KickOff && FollowsAGoal(report.events, i))
            ++_restarts["kick-off after a goal"];
    }

    if (report.end != MatchDayEnd::FullTime) {
        UnfinishedMatch unfinished{number, report.seed, report.end, {}};
        // The last event is taken as the one that ended the match; without events the reason stays
        // empty and Text leaves it out.
        if (!report.events.empty()) unfinished.reason = report.events.back().text;
        _unfinished.push_back(std::move(unfinished));
    }
}

// The cast keeps the fraction: 5 goals in 2 matches give 2.5, where whole-number division would
// give 2.
double SimulationSummary::PerMatch(int count) const {
    return _matches > 0 ? static_cast<double>(count) / _matches : 0.0;
}

// Dives and shots on target are counted apart, and nothing here limits the result to 1.
double SimulationSummary::DiveShare() const {
    return _shotsOnTarget > 0 ? static_cast<double>(_play.dives) / _shotsOnTarget : 0.0;
}

// `seconds` must be player-seconds too, as the supporting and marking totals are; otherwise the
// ratio means nothing.
double SimulationSummary::OutfieldShare(double seconds) const {
    return _play.outfieldSeconds > 0.0 ? seconds / _play.outfieldSeconds : 0.0;
}

// 300 s in play and 100 s out of play give 0.75.
double SimulationSummary::InPlayShare() const {
    const double total = _inPlaySeconds + _outOfPlaySeconds;
    return total > 0.0 ? _inPlaySeconds / total : 0.0;
}

std::string SimulationSummary::Text() const {
    // Unfinished matches count in the first number but not in the second: 10 matches with 1
    // unfinished read "10 matches, 9 played to full time".
    std::string text = "summary: " + std::to_string(_matches) + " match" + (_matches == 1 ? "" : "es") + ", " +
                       std::to_string(_matches - static_cast<int>(_unfinished.size())) + " played to full time\n";
    // The fewest goals are raised to 0 so that the -1 of an empty summary is not printed.
    text += "goals: " + std::to_string(_goals) + " in all, " + Format("%.2f", PerMatch(_goals)) + " per match (fewest " +
            std::to_string(std::max(_minGoals, 0)) + ", most " + std::to_string(_maxGoals) + ", " +
            std::to_string(_goallessMatches) + " goalless)\n";
    // A count of matches per match is a share: 1 goalless match in 4 gives 0.25, printed as 25%.
    text += "goalless matches: " + Format("%.0f", 100.0 * PerMatch(_goallessMatches)) + "%\n";
    text += "shots: " + std::to_string(_shots) + ", " + Format("%.1f", PerMatch(_shots)) + " per match, " +
            std::to_string(_shotsOnTarget) + " on target; longest stretch of play without a shot " +
            Format("%.0f", _play.longestWithoutShotSeconds) + " s\n";
    text += "keepers: " + std::to_string(_play.dives) + " dives (" + Format("%.0f", 100.0 * DiveShare()) +
            "% of the shots on target), " + std::to_string(_play.parries) + " parries\n";
    text += "passes: " + std::to_string(_passes) + ", " + Format("%.1f", PerMatch(_passes)) + " per match\n";
    text += "off the ball: outfield players supporting " + Format("%.0f", 100.0 * OutfieldShare(_play.supportingSeconds)) +
            "% and marking " + Format("%.0f", 100.0 * OutfieldShare(_play.markingSeconds)) +
            "% of their time in play\n";
    // Two places, as for goals: a rare restart must not read as none.
    text += "restarts:";
    bool first = true;
    // The map is ordered by name, so the kinds come in the same order in every run. One corner in
    // 50 matches prints as 0.02 per match.
    for (const auto& [kind, count] : _restarts) {
        text += (first ? " " : ", ") + kind + " " + std::to_string(count) + " (" +
                Format("%.2f", PerMatch(count)) + " per match)";
        first = false;
    }
    text += "\n";
    text += "ball in play: " + Format("%.0f", 100.0 * InPlayShare()) + "% of the time from the first kick-off on (" +
            Format("%.0f", _inPlaySeconds) + " s in play, " + Format("%.0f", _outOfPlaySeconds) +
            " s waiting for restarts)\n";
    if (_unfinished.empty()) {
        text += "unfinished: none\n";
    } else {
        text += "unfinished: " + std::to_string(_unfinished.size()) + "\n";
        for (const UnfinishedMatch& match : _unfinished)
            text += "  match " + std::to_string(match.number) + " (seed " + std::to_string(match.seed) + "): " +
                    MatchDayEndName(match.end) + (match.reason.empty() ? "" : ": " + match.reason) + "\n";
    }
    return text;
}

// Shares are fractions from the same helpers as the text, not percentages. The fewest and most
// goals of a match are in the text only.
nlohmann::json SimulationSummary::Json() const {
    // Made as an array from the start, so a run with no unfinished match gives [] and not null.
    nlohmann::json unfinished = nlohmann::json::array();
    for (const UnfinishedMatch& match : _unfinished)
        unfinished.push_back(
            {{"match", match.number}, {"seed", match.seed}, {"end", MatchDayEndName(match.end)}, {"reason", match.reason}});
    // Everything sits under the single key "summary", which the match objects do not have, so a
    // reader can tell this object from theirs.
    return {{"summary",
             {{"matches", _matches},
              {"goals", _goals},
              {"goalsPerMatch", GoalsPerMatch()},
              {"shots", _shots},
              {"restarts", _restarts},
              {"inPlaySeconds", _inPlaySeconds},
              {"outOfPlaySeconds", _outOfPlaySeconds},
              {"inPlayShare", InPlayShare()},
              {"unfinished", unfinished},
              {"goallessShare", PerMatch(_goallessMatches)},
              {"shotsOnTarget", _shotsOnTarget},
              {"dives", _play.dives},
              {"parries", _play.parries},
              {"passes", _passes},
              {"passesPerMatch", PerMatch(_passes)},
              {"longestWithoutShotSeconds", _play.longestWithoutShotSeconds},
              {"supportingShare", OutfieldShare(_play.supportingSeconds)},
              {"markingShare", OutfieldShare(_play.markingSeconds)}}}};
}

} // namespace app
