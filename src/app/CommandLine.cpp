/*
 * Turns the program's arguments into an Options value or a one-line error, and holds the help
 * text. Parsing is a single pass from left to right: an optional command word comes first, then
 * options shared by the commands, then those of the chosen command. Number options go through one
 * strict range check, and word options are compared with a fixed list. The pass stops at the first
 * mistake, while rules that involve two options wait until it has ended. Nothing here prints or
 * exits, so the caller decides what to do with the result.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <functional>
#include <map>

namespace app {
namespace {

// Accepts the text only if from_chars consumes all of it and the value lies within lo to hi, both
// ends included. Empty text, "5x", " 5" and "+5" all fail, and so does a number too large for long
// long. On failure out keeps its old value.
bool ParseInt(const std::string& text, long long lo, long long hi, long long& out) {
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < lo || value > hi) return false;
    out = value;
    return true;
}

} // namespace

// One string literal joined by the compiler from the quoted lines. The names, ranges and defaults
// in it are typed by hand, not taken from the parser or from Options, so a change there has to be
// repeated here.
std::string HelpText() {
    return "Usage: brennicup [OPTIONS]\n"
           "       brennicup simulate [SIMULATE OPTIONS]\n"
           "       brennicup scores [--data-dir DIR]   print the record of the last ten results\n"
           "\n"
           "Brennicup: eleven-a-side football against the computer.\n"
           "\n"
           "Options:\n"
           "  --scene NAME|INDEX   start in that scene instead of the entry screen (see Scenes below)\n"
           "  --spectate           with --scene GameOnScene: both sides computer-controlled\n"
           "  --autoplay           with --scene Demo: the user's side of the shoot-out shoots by itself\n"
           "  --screenshot FILE    write a PNG of the window after --frames frames, then quit\n"
           "  --frames N           number of frames to render before the screenshot (default 1)\n"
           "  --quality auto|light|full  rendering quality: light draws without antialiasing and\n"
           "                       anisotropic filtering; auto (the default) picks light for software\n"
           "                       renderers and full otherwise\n"
           "  --script FILE        play a window-test script (press ID, key NAME, tap X Y, frames N,\n"
           "                       capture FILE, expect ID), with fixed frame time and seed\n"
           "  --screen NAME        show one menu screen (home, settings, selectTeams, matchInfo, ...)\n"
           "  --data-dir DIR       keep settings, preferences and caches in DIR\n"
           "  --tables DIR         read the data tables (teams, tactics, difficulties, formations, sounds,\n"
           "                       animator controllers) from DIR instead of the shipped data folder\n"
           "  --help               show this text\n"
           "  --version            show the version\n"
           "\n"
           "Scenes (name, build index):\n"
           "  Entry                  0   the entry screen: START leads on to the home country (the default)\n"
           "  HomeCountrySelect      1   the home country: a flag for each of the 143 countries\n"
           "  VisitorCountrySelect1  2   the visitor country, then the hub\n"
           "  Hub                    3   the hub: national match, quick match, penalties, scores, links\n"
           "  FrontEnd               4   the menus: settings, teams, kits, pre-match, then the match\n"
           "  PenaltyIntro           5   the penalty intro: on to the shoot-out or to the front end\n"
           "  skor                   6   the scores screen: the last ten results\n"
           "  GameOnScene   7      a match straight away, the first two teams in their first kits\n"
           "  Demo          8      the penalty shoot-out\n"
           "\n"
           "Simulate options (computer against computer, no window):\n"
           "  --seed N             random seed (default 1)\n"
           "  --matches N          number of matches (default 1)\n"
           "  --half-length 3|4|5  half length setting (default 5, as in a new game's settings)\n"
           "  --difficulty easy|normal|hard   (default normal)\n"
           "  --json               one JSON object per match (one per line), then one with the summary\n"
           "  --jobs N             play the matches in N worker processes (default 1); the output is the\n"
           "                       same, in seed order\n"
           "  --user-side home|none  home: the home side plays with the user's settings of the difficulty\n"
           "                       (the computer still plays it); none (default): both with the computer's\n"
           "\n"
           "  Match i of a run (counting from 0) plays with seed N+i on a freshly loaded match, so any\n"
           "  match of a run can be replayed alone with --seed. The same seed gives the same output.\n"
           "  Reports go to standard output, each match's events and then a summary of the run (goals\n"
           "  per match, restarts by kind, the share of time the ball was in play, unfinished matches);\n"
           "  warnings and the timing figures (simulated seconds per CPU second) go to standard error.\n"
           "  A match whose restart is not taken within two minutes of game time, or that stops moving,\n"
           "  ends there and is listed as unfinished. The simulation keeps no files.\n"
           "  Exit status: 0 when every match reached full time, 1 when the data cannot make a match,\n"
           "  3 when a match did not finish.\n";
}

// Starts from the defaults in Options and overwrites a field as its option is met, so a repeated
// option keeps its last value: "simulate --jobs 2 --jobs 4" gives 4. On an error the options
// gathered so far are dropped and only the message is returned.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    Options options;
    std::size_t i = 0;
    // The command word counts only as the first argument. In "--data-dir d simulate" the last word
    // is reported as an unknown option.
    if (!args.empty() && args[0] == "simulate") {
        options.command = Command::Simulate;
        i = 1;
    } else if (!args.empty() && args[0] == "scores") {
        options.command = Command::Scores;
        i = 1;
    }
    // Fixed before the loop, since the command does not change again until the whole line has been
    // read.
    const bool simulate = options.command == Command::Simulate;
    auto fail = [](std::string message) { return ParseResult{std::nullopt, std::move(message)}; };

    // Kept apart from options.command, because the loop still needs the real command to know which
    // options are valid.
    std::optional<Command> answer; // --help or --version, whichever came first
    for (; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument as the value and moves i onto it, so the loop does not read it
        // again as an option. It does not look at what it takes: "--data-dir --json" makes
        // "--json" the folder. With nothing left it returns false and leaves i alone. The
        // reference arg still names the option after i has moved.
        auto needValue = [&](std::string& value) -> bool {
            if (i + 1 >= args.size()) return false;
            value = args[++i];
            return true;
        };
        std::string value;
        // Help and version wait for the rest of the line: an unknown option is an error wherever it
        // stands, so "--help --bogus" and "--bogus --help" both say so.
        if (arg == "--help" || arg == "-h") {
            if (!answer) answer = Command::Help;
            continue;
        }
        if (arg == "--version") {
            if (!answer) answer = Command::Version;
            continue;
        }
        // This option and --tables are handled before the split by command, so all three commands
        // accept them. An explicit empty argument is refused just like a missing one.
        if (arg == "--data-dir") {
            if (!needValue(value) || value.empty()) return fail("--data-dir needs a folder");
            options.dataDir = value;
            continue;
        }
        if (arg == "--tables") {
            if (!needValue(value) || value.empty()) return fail("--tables needs a folder");
            options.tablesDir = value;
            continue;
        }
        // The scores command has no options of its own, so whatever the shared checks above did
        // not take is an error.
        if (options.command == Command::Scores)
            return fail("unknown scores option '" + arg + "' (see brennicup --help)");
        if (!simulate) {
            if (arg == "--scene") {
                if (!needValue(value) || value.empty()) return fail("--scene needs a scene name or build index");
                options.scene = value;
            } else if (arg == "--spectate") {
                options.spectate = true;
            } else if (arg == "--autoplay") {
                options.autoplay = true;
            } else if (arg == "--quality") {
                if (!needValue(value) || (value != "auto" && value != "light" && value != "full"))
                    return fail("--quality must be auto, light or full");
                options.quality = value;
            } else if (arg == "--screenshot") {
                if (!needValue(value) || value.empty()) return fail("--screenshot needs a file name");
                options.screenshotFile = value;
            } else if (arg == "--script") {
                if (!needValue(value) || value.empty()) return fail("--script needs a file name");
                options.scriptFile = value;
            } else if (arg == "--screen") {
                if (!needValue(value) || value.empty()) return fail("--screen needs a screen name");
                options.screen = value;
            } else if (arg == "--frames") {
                long long n = 0;
                // The lower bound of 1 matters beyond the range itself: it leaves 0 free to mean
                // that --frames was not given, which the checks after the loop rely on.
                if (!needValue(value) || !ParseInt(value, 1, 1000000, n))
                    return fail("--frames needs a whole number from 1 to 1000000");
                options.frames = static_cast<int>(n);
            } else {
                return fail("unknown option '" + arg + "' (see brennicup --help)");
            }
            continue;
        }
        // Only simulate gets this far: scores has already returned, and the windowed game's branch
        // ends in continue.
        if (arg == "--seed") {
            long long n = 0;
            // The upper bound is the largest 32-bit unsigned value, so the cast below loses
            // nothing.
            if (!needValue(value) || !ParseInt(value, 0, 4294967295LL, n))
                return fail("--seed needs a whole number from 0 to 4294967295");
            options.seed = static_cast<std::uint32_t>(n);
        } else if (arg == "--matches") {
            long long n = 0;
            if (!needValue(value) || !ParseInt(value, 1, 100000, n))
                return fail("--matches needs a whole number from 1 to 100000");
            options.matches = static_cast<int>(n);
        } else if (arg == "--half-length") {
            long long n = 0;
            if (!needValue(value) || !ParseInt(value, 3, 5, n)) return fail("--half-length must be 3, 4 or 5");
            options.halfLength = static_cast<float>(n);
        } else if (arg == "--difficulty") {
            if (!needValue(value) || (value != "easy" && value != "normal" && value != "hard"))
                return fail("--difficulty must be easy, normal or hard");
            options.difficulty = value;
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--jobs") {
            long long n = 0;
            if (!needValue(value) || !ParseInt(value, 1, 64, n)) return fail("--jobs needs a whole number from 1 to 64");
            options.jobs = static_cast<int>(n);
        } else if (arg == "--user-side") {
            if (!needValue(value) || (value != "home" && value != "none"))
                return fail("--user-side must be home or none");
            // Assigned from the comparison rather than just set to true, so a later "none" undoes
            // an earlier "home".
            options.homeTakesUserRow = value == "home";
        } else {
            return fail("unknown simulate option '" + arg + "' (see brennicup --help)");
        }
    }
    // Replaces the command only now that every argument has passed. Returning here also skips the
    // --frames rule below, so "--help --frames 5" still shows the help.
    if (answer) {
        options.command = *answer;
        return {options, {}};
    }
    // Done after the loop so that the two options may come in either order. A screenshot without
    // --frames gets 1 frame. "--frames 10" alone leaves the file name empty with frames at 10, and
    // the next line refuses it. This default has to be filled in before the result is returned, as
    // 0 would otherwise reach the caller.
    if (!options.screenshotFile.empty() && options.frames == 0) options.frames = 1;
    if (options.screenshotFile.empty() && options.frames != 0) return fail("--frames goes with --screenshot");
    return {options, {}};
}

} // namespace app
