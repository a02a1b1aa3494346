/*
 * Plays a run of matches without a window and prints a report for each, then a summary. Simulate
 * checks the difficulty, then either plays everything in this process or splits the run over
 * workers; both ways use PlayMatches to play and RunPrinter to print and add up. Reports go to
 * `out`, while warnings, errors and timing go to `err`. The exit code tells a failed set-up from a
 * match that did not reach full time.
 */
#include "app/Simulate.h"

#include <ctime>
#include <exception>
#include <functional>
#include <optional>
#include <ostream>

#include "app/SimulateFormat.h"
#include "app/SimulateWorkers.h"
#include "app/SimulationSummary.h"
#include "common/EnumNames.h"
#include "engine/core/Runtime.h"
#include "game/matchday/HeadlessMatchDay.h"
#include "game/sounds/GameSounds.h"
#include "game/matchday/ScratchPreferenceStore.h"
#include "scenes/GameSetup.h"

namespace app {
namespace {

constexpr int kExitSetUpFailed = 1;
constexpr int kExitMatchStuck = 3;

std::optional<MatchDifficultyEnum> DifficultyFromOption(const std::string& name) {
    for (MatchDifficultyEnum difficulty :
         {MatchDifficultyEnum::Easy, MatchDifficultyEnum::Normal, MatchDifficultyEnum::Hard})
        if (name == DifficultyOptionName(difficulty)) return difficulty;
    return std::nullopt;
}

// Processor time of this process alone, so time spent waiting does not count and the workers'
// share has to be added separately.
double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

void ReportWarnings(const MatchDayReport& report, int number, std::ostream& err) {
    // A repeated warning is one line with its count, such as "match 3: warning (4 times): ...".
    for (const MatchDayWarning& warning : report.warnings)
        err << "brennicup: match " << number << ": warning"
            << (warning.count > 1 ? " (" + std::to_string(warning.count) + " times)" : std::string()) << ": "
            << warning.message << "\n";
}

void ReportTiming(double simulatedSeconds, double cpuSeconds, int matches, std::ostream& err) {
    char line[200];
    // Too short a run can measure as zero CPU time; the rate is then given as 0 instead of
    // dividing by it. Otherwise 5400 simulated seconds in 2.7 s give 2000.0.
    const double rate = cpuSeconds > 0.0 ? simulatedSeconds / cpuSeconds : 0.0;
    std::snprintf(line, sizeof line,
                  "timing: %.1f s of simulated play in %.2f s of CPU time over %d match%s: %.1f simulated seconds "
                  "per CPU second\n",
                  simulatedSeconds, cpuSeconds, matches, matches == 1 ? "" : "es", rate);
    err << line;
}

// The engine's services and the data stay set up for the run's matches and go with it.
struct SetUpForRun {
    explicit SetUpForRun(const GameSetupOptions& options) { GameSetup::Run(options); }
    // Runs on an exception too, so a match that throws still leaves the engine reset and the game
    // shut down, in that order.
    ~SetUpForRun() {
        engine::Runtime::Reset();
        GameSetup::Shutdown();
    }
};

// Plays the matches first, first + step, ... of the run, in this process.
void PlayMatches(const Options& options, MatchDifficultyEnum difficulty, int first, int step,
                 const std::function<void(int, const MatchDayReport&)>& played) {
    // Nobody hears a simulated match: its sounds need only their lengths.
    GameSounds::UseSilentClips();
    // Kit choices and scores go to a store of the run's own, never the player's.
    ScratchPreferenceStore preferences;
    GameSetupOptions setup;
    // Without the option the set-up keeps its own default folder.
    if (!options.tablesDir.empty()) setup.dataFolder = options.tablesDir;
    setup.persistentDataDir = options.dataDir;
    setup.headless = true;
    setup.bothSidesComputerControlled = true;
    setup.loadFlagPictures = false;
    // Declared after the preference store, so it is destroyed first and the scratch store is still
    // there during the shutdown.
    SetUpForRun run(setup);

    // With 7 matches, first 1 and step 3 this plays indexes 1 and 4. First 0 and step 1 play the
    // whole run.
    for (int i = first; i < options.matches; i += step) {
        HeadlessMatchDay::Options matchOptions;
        // The seed depends on the match's place in the run, not on who plays it: from seed 100,
        // index 4 gets 104 whether or not workers are used.
        matchOptions.seed = options.seed + static_cast<std::uint32_t>(i);
        matchOptions.choices.difficulty = difficulty;
        matchOptions.choices.halfLength = options.halfLength;
        matchOptions.choices.homeTakesUserRow = options.homeTakesUserRow;
        HeadlessMatchDay match(matchOptions);
        // Handed over as soon as the match ends, before the next one starts.
        played(i, match.Play());
    }
}

// Prints one match's report and adds it to the run's figures.
struct RunPrinter {
    // The three references belong to the caller and must outlive the printer.
    const Options& options;
    std::ostream& out;
    std::ostream& err;
    SimulationSummary summary;
    double simulatedSeconds = 0.0;
    int played = 0;
    int exitCode = 0;

    // Takes the index from 0; everything printed numbers matches from 1. Calls must come in match
    // order, since the output is written as they arrive.
    void Print(int i, const MatchDayReport& report) {
        ++played;
        simulatedSeconds += report.simulatedSeconds;
        summary.Add(report, i + 1);
        if (options.json) {
            // One JSON object a line, so the output can be read line by line; the summary is the
            // last such line.
            out << MatchReportJson(report, i + 1).dump() << "\n";
        } else {
            // A blank line separates text reports, with none before the first.
            if (i > 0) out << "\n";
            out << MatchReportText(report, i + 1, options.matches);
        }
        // Each report is out before its warnings are written, and can be followed while later
        // matches are still being played.
        out.flush();
        ReportWarnings(report, i + 1, err);
        // Set once and not cleared, so a single match that stops short marks the whole run even if
        // the later ones finish.
        if (report.end != MatchDayEnd::FullTime) exitCode = kExitMatchStuck;
    }

    void PrintSummary() {
        if (options.json) out << summary.Json().dump() << "\n";
        else out << "\n" << summary.Text();
    }
};

} // namespace

int Simulate(const Options& options, std::ostream& out, std::ostream& err) {
    const std::optional<MatchDifficultyEnum> difficulty = DifficultyFromOption(options.difficulty);
    if (!difficulty) {
        err << "brennicup: --difficulty must be easy, normal or hard\n";
        return kExitSetUpFailed;
    }

    // Taken before any set-up, so the timing covers loading as well as play.
    const double cpuStart = CpuSeconds();
    RunPrinter printer{options, out, err, {}};
    double workersCpu = 0.0;
    // A single match or a single job gains nothing from workers and stays in this process.
    if (options.jobs > 1 && options.matches > 1) {
        const WorkersOutcome outcome = PlayInWorkers(
            options.matches, options.jobs,
            [&](int first, int step, const std::function<void(int, const MatchDayReport&)>& played) {
                PlayMatches(options, *difficulty, first, step, played);
            });
        workersCpu = outcome.cpuSeconds;
        // Finds the first gap: with reports 1 and 2 back and 3 absent it stops at 2, and the
        // message names match 3. Any gap ends the run before a single report is printed, and the
        // workers' own error is preferred as the reason.
        std::size_t missing = 0;
        while (missing < outcome.reports.size() && outcome.reports[missing]) ++missing;
        if (missing < outcome.reports.size()) {
            const std::string why = !outcome.error.empty()
                                        ? outcome.error
                                        : "match " + std::to_string(missing + 1) + " did not come back from its worker";
            err << "brennicup: " << why << "\n";
            return kExitSetUpFailed;
        }
        // Workers finish in no fixed order; printing by index afterwards gives the same order as a
        // run in one process.
        for (std::size_t i = 0; i < outcome.reports.size(); ++i) printer.Print(static_cast<int>(i), *outcome.reports[i]);
        printer.PrintSummary();
    } else {
        try {
            // Reports are printed while the run goes on, so those of the matches before an
            // exception have already been written; the summary has not.
            PlayMatches(options, *difficulty, 0, 1, [&](int i, const MatchDayReport& report) { printer.Print(i, report); });
            printer.PrintSummary();
        } catch (const std::exception& e) {
            err << "brennicup: " << e.what() << "\n";
            return kExitSetUpFailed;
        }
    }
    // Sent to `err` because it changes from run to run, which leaves `out` with nothing but
    // reports and the summary.
    ReportTiming(printer.simulatedSeconds, CpuSeconds() - cpuStart + workersCpu, printer.played, err);
    return printer.exitCode;
}

} // namespace app
