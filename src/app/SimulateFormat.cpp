/*
 * Turns one match report into printable text or into a JSON object; nothing here changes the
 * report. For text, the events go in order through EventLine, then ResultLine and StatisticsLine
 * close the block. For JSON, EventJson and SideStatisticsJson build the nested parts that
 * MatchReportJson puts together. Both forms share Clock and the difficulty names, so they agree on
 * those, and the text puts the away side first in scores and figures.
 */
#include "app/SimulateFormat.h"

#include <cstdio>

#include "match/management/TimeManager.h"

namespace app {
namespace {

std::string Clock(const MatchDayEvent& event) { return TimeManager::FormatClock(event.minutes, event.seconds); }

// Any half other than 2 reads as the first half. In extra time the half counts within extra time,
// so half 2 with extraTime set gives "extra time, second half".
std::string HalfName(const MatchDayEvent& event) {
    const char* half = event.half == 2 ? "second half" : "first half";
    // The std::string is needed for the joining: a literal and a char pointer cannot be added.
    return event.extraTime ? std::string("extra time, ") + half : half;
}

// `format` must take exactly one double. A result longer than 63 characters is cut off there,
// still terminated, because snprintf is given the size of the buffer.
std::string FormatNumber(double value, const char* format) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// %g drops trailing zeros and keeps six significant digits: 5.0f prints as "5" and 2.5f as "2.5",
// and the widening from float to double leaves no stray digits.
std::string HalfLengthText(float halfLength) { return FormatNumber(halfLength, "%g"); }

// Two away goals and one home goal give "2-1" between the away short name and the home short name,
// so each number stands next to its own side.
std::string CurrentScore(const MatchDayReport& report) {
    return report.awayShortName + " " + std::to_string(report.awayGoals) + "-" + std::to_string(report.homeGoals) +
           " " + report.homeShortName;
}

// `afterAGoal` matters for a kick-off alone; the caller works it out because a single event does
// not know what came before it.
std::string EventLine(const MatchDayReport& report, const MatchDayEvent& event, bool afterAGoal) {
    std::string line = Clock(event) + " " + MatchDayEventKindName(event.kind) + ": ";
    switch (event.kind) {
    case MatchDayEventKind::KickOff:
        line += event.team + " (" +
                (afterAGoal ? std::string("after the goal") : HalfName(event)) +
                ")";
        break;
    case MatchDayEventKind::Shot:
        line += event.team;
        break;
    case MatchDayEventKind::CounterKick:
        line += event.team + " keeper has the ball";
        break;
    case MatchDayEventKind::Goal:
        // A goal without a team shows "?" here, while EventJson passes the empty name on
        // unchanged.
        line += (event.team.empty() ? std::string("?") : event.team) + " — " + event.text;
        break;
    case MatchDayEventKind::Stoppage:
    case MatchDayEventKind::HalfTime:
    case MatchDayEventKind::FullTime:
        line += event.text;
        break;
    case MatchDayEventKind::NormalTimeOver:
        line += event.text + " — on to extra time";
        break;
    case MatchDayEventKind::RestartNotTaken:
        line += event.text + " was not taken; the match ends here";
        break;
    case MatchDayEventKind::Stalled:
    case MatchDayEventKind::TimeLimit:
        line += event.text;
        break;
    }
    // The note is added after the switch, so an event of any kind can carry one.
    if (!event.note.empty()) line += " [" + event.note + "]";
    return line;
}

// report.end picks the wording, and the last event supplies the clock and, for a restart not
// taken, the name of that restart. This relies on the event that ended the match being the last in
// the list.
std::string ResultLine(const MatchDayReport& report) {
    const MatchDayEvent* last = report.events.empty() ? nullptr : &report.events.back();
    // Stays empty for a report without events, so the sentences below still read correctly with no
    // clock in them.
    const std::string at = last ? " at " + Clock(*last) : "";
    switch (report.end) {
    case MatchDayEnd::FullTime:
        return "result: " + CurrentScore(report) + " — " + report.result;
    case MatchDayEnd::RestartNotTaken:
        // "restart" stands in when there is no event to name the one being waited for.
        return "result: " + CurrentScore(report) + " — stopped" + at + " waiting for a " + (last ? last->text : "restart");
    case MatchDayEnd::Stalled:
        return "result: " + CurrentScore(report) + " — stalled" + at;
    case MatchDayEnd::TimeLimit:
        return "result: " + CurrentScore(report) + " — stopped by the time limit" + at;
    }
    // Reached when `end` holds a value with no case above; the score alone is still printed.
    return "result: " + CurrentScore(report);
}

std::string Pair(int away, int home) { return std::to_string(away) + "-" + std::to_string(home); }

// Printed as a pair and not as a percentage, so a side that tried no passes shows "0/0" and
// nothing is divided by zero.
std::string PassesText(const SideStatistics& side) {
    return std::to_string(side.passesCompleted) + "/" + std::to_string(side.passesTried);
}

// The figures on one line, away side first as in the score line.
std::string StatisticsLine(const MatchDayReport& report) {
    const MatchStatisticsFigures& figures = report.statistics;
    const SideStatistics& away = figures.away;
    const SideStatistics& home = figures.home;
    return "figures (" + report.awayShortName + "-" + report.homeShortName + "): possession " +
           std::to_string(figures.AwayPossessionPercent()) + "%-" + std::to_string(figures.HomePossessionPercent()) +
           "%, shots " + Pair(away.shots, home.shots) + ", on target " + Pair(away.shotsOnTarget, home.shotsOnTarget) +
           ", passes completed/tried " + PassesText(away) + "-" + PassesText(home) + ", tackles won " +
           Pair(away.tacklesWon, home.tacklesWon) + ", corners " + Pair(away.corners, home.corners) + ", throw-ins " +
           Pair(away.throwIns, home.throwIns) + ", goal kicks " + Pair(away.goalKicks, home.goalKicks);
}

// The percentage comes in as an argument because it is worked out by the figures of the whole
// match, not by one side's record.
nlohmann::json SideStatisticsJson(const SideStatistics& side, int possessionPercent) {
    // Each entry must stay a pair that starts with a string: that is how the JSON library tells an
    // object from an array in a braced list. One entry of another shape would turn the whole
    // result into an array.
    return {{"possessionPercent", possessionPercent},
            {"possessionSeconds", side.possessionSeconds},
            {"shots", side.shots},
            {"shotsOnTarget", side.shotsOnTarget},
            {"passesTried", side.passesTried},
            {"passesCompleted", side.passesCompleted},
            {"tacklesWon", side.tacklesWon},
            {"corners", side.corners},
            {"throwIns", side.throwIns},
            {"goalKicks", side.goalKicks},
            {"ownGoalsFor", side.ownGoalsFor}};
}

// Four keys are common to all events. The switch then files event.text under a key that depends on
// the kind ("score", "restart" or "reason"), so a reader of the output must look at "kind" first.
nlohmann::json EventJson(const MatchDayEvent& event) {
    nlohmann::json json = {{"kind", MatchDayEventKindName(event.kind)},
                           {"clock", Clock(event)},
                           {"half", event.half},
                           {"extraTime", event.extraTime}};
    switch (event.kind) {
    case MatchDayEventKind::KickOff:
    case MatchDayEventKind::Shot:
    // The text of these three kinds is not written out; the team is what they report.
    case MatchDayEventKind::CounterKick: json["team"] = event.team; break;
    case MatchDayEventKind::Goal:
        json["team"] = event.team;
        json["score"] = event.text;
        break;
    case MatchDayEventKind::Stoppage:
    case MatchDayEventKind::RestartNotTaken: json["restart"] = event.text; break;
    case MatchDayEventKind::HalfTime:
    case MatchDayEventKind::NormalTimeOver:
    case MatchDayEventKind::FullTime: json["score"] = event.text; break;
    case MatchDayEventKind::Stalled:
    case MatchDayEventKind::TimeLimit: json["reason"] = event.text; break;
    }
    // The key is left out when there is no note, so readers must test for it.
    if (!event.note.empty()) json["note"] = event.note;
    return json;
}

} // namespace

// Returns string literals, so the pointer stays valid for the whole run. A value outside the three
// cases gives "?".
const char* DifficultyOptionName(MatchDifficultyEnum difficulty) {
    switch (difficulty) {
    case MatchDifficultyEnum::Easy: return "easy";
    case MatchDifficultyEnum::Normal: return "normal";
    case MatchDifficultyEnum::Hard: return "hard";
    }
    return "?";
}

// The heading's numbers are printed as given, with no check that `number` lies within `count`. The
// block ends with a line break, so several reports can be written one after another.
std::string MatchReportText(const MatchDayReport& report, int number, int count) {
    std::string text = "match " + std::to_string(number) + " of " + std::to_string(count) + ": seed " +
                       std::to_string(report.seed) + ", half length " + HalfLengthText(report.choices.halfLength) +
                       ", difficulty " + DifficultyOptionName(report.choices.difficulty) + "\n";
    text += report.awayShortName + " " + report.awayName + " (away) v " + report.homeShortName + " " +
            report.homeName + " (home), both computer-controlled\n";
    // Goes by index because FollowsAGoal needs the whole list and a position in it to tell a
    // kick-off after a goal from one that starts a half.
    for (std::size_t i = 0; i < report.events.size(); ++i) {
        text += EventLine(report, report.events[i], FollowsAGoal(report.events, i)) + "\n";
    }
    text += ResultLine(report) + "\n";
    text += StatisticsLine(report) + "\n";
    return text;
}

// Carries more than the text form: the warnings with their counts, the frame count, the time
// totals and the play figures appear here and not in MatchReportText.
nlohmann::json MatchReportJson(const MatchDayReport& report, int number) {
    // Starting from array() makes an empty list come out as []; a default-made json value would
    // come out as null. The same holds for the warnings.
    nlohmann::json events = nlohmann::json::array();
    for (const MatchDayEvent& event : report.events) events.push_back(EventJson(event));
    nlohmann::json warnings = nlohmann::json::array();
    for (const MatchDayWarning& warning : report.warnings)
        warnings.push_back({{"message", warning.message}, {"count", warning.count}});
    // The library's default object type sorts its keys, so the order of the entries here does not
    // set the order in the output.
    return {
        {"match", number},
        {"seed", report.seed},
        {"halfLength", report.choices.halfLength},
        {"difficulty", DifficultyOptionName(report.choices.difficulty)},
        {"away", {{"name", report.awayName},
                  {"shortName", report.awayShortName},
                  {"goals", report.awayGoals},
                  {"statistics", SideStatisticsJson(report.statistics.away, report.statistics.AwayPossessionPercent())}}},
        {"home", {{"name", report.homeName},
                  {"shortName", report.homeShortName},
                  {"goals", report.homeGoals},
                  {"statistics", SideStatisticsJson(report.statistics.home, report.statistics.HomePossessionPercent())}}},
        {"events", events},
        {"end", MatchDayEndName(report.end)},
        {"result", report.result},
        {"frames", report.frames},
        {"simulatedSeconds", report.simulatedSeconds},
        {"inPlaySeconds", report.inPlaySeconds},
        {"outOfPlaySeconds", report.outOfPlaySeconds},
        {"play",
         {{"dives", report.play.dives},
          {"parries", report.play.parries},
          {"longestWithoutShotSeconds", report.play.longestWithoutShotSeconds},
          {"outfieldSeconds", report.play.outfieldSeconds},
          {"supportingSeconds", report.play.supportingSeconds},
          {"markingSeconds", report.play.markingSeconds}}},
        {"warnings", warnings},
    };
}

} // namespace app
