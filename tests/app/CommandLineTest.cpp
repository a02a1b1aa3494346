/*
 * Checks the command line on two levels. The first tests hand argument lists straight to
 * ParseCommandLine and look at the result, which holds either options or an error text. The later
 * ones run the built program through a shell and compare its exit code and printed output, which
 * shows that the parser's answers reach the user.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "app/CommandLine.h"

using app::Command;
using app::ParseCommandLine;

TEST(CommandLine, PlainRunStartsTheGame) {
    const auto result = ParseCommandLine({});
    // The options are optional and empty on an error, so this has to be an assert: the next line
    // dereferences them.
    ASSERT_TRUE(result.options);
    EXPECT_EQ(result.options->command, Command::Play);
}

TEST(CommandLine, ReadsTheWindowOptions) {
    const auto result = ParseCommandLine({"--scene", "GameOnScene", "--spectate", "--screenshot", "shot.png",
                                          "--frames", "600", "--data-dir", "/tmp/x"});
    ASSERT_TRUE(result.options) << result.error;
    EXPECT_EQ(result.options->scene, "GameOnScene");
    EXPECT_TRUE(result.options->spectate);
    EXPECT_EQ(result.options->screenshotFile, "shot.png");
    EXPECT_EQ(result.options->frames, 600);
    EXPECT_EQ(result.options->dataDir, "/tmp/x");
}

TEST(CommandLine, ReadsTheSimulateOptions) {
    const auto result = ParseCommandLine(
        {"simulate", "--seed", "7", "--matches", "200", "--half-length", "4", "--difficulty", "hard", "--json",
         "--user-side", "home"});
    ASSERT_TRUE(result.options) << result.error;
    const auto& o = *result.options;
    EXPECT_EQ(o.command, Command::Simulate);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.matches, 200);
    EXPECT_FLOAT_EQ(o.halfLength, 4.0f);
    EXPECT_EQ(o.difficulty, "hard");
    EXPECT_TRUE(o.json);
    EXPECT_TRUE(o.homeTakesUserRow);
    // Only "home" sets the flag; leaving the option out and giving "none" both leave it false.
    EXPECT_FALSE(ParseCommandLine({"simulate"}).options->homeTakesUserRow);
    EXPECT_FALSE(ParseCommandLine({"simulate", "--user-side", "none"}).options->homeTakesUserRow);
}

TEST(CommandLine, ReadsTheScoresCommand) {
    const auto result = ParseCommandLine({"scores", "--data-dir", "/tmp/play"});
    ASSERT_TRUE(result.options) << result.error;
    EXPECT_EQ(result.options->command, Command::Scores);
    EXPECT_EQ(result.options->dataDir, "/tmp/play");
}

// Each case must yield no options and an error that contains the given text and no line break. The
// text is normally the offending option, but "--frames 5" must mention --screenshot, the option it
// lacks. Several cases use an option that is good for another command, such as --scene with
// simulate or --seed with scores.
TEST(CommandLine, WrongOptionsGiveOneLineNamingTheProblem) {
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    const Case cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"--scene"}, "--scene"},
        {{"--frames", "ten", "--screenshot", "a.png"}, "--frames"},
        {{"--frames", "5"}, "--screenshot"},
        {{"simulate", "--seed", "-1"}, "--seed"},
        {{"simulate", "--seed", "12abc"}, "--seed"},
        {{"simulate", "--half-length", "6"}, "--half-length"},
        {{"simulate", "--difficulty", "insane"}, "--difficulty"},
        {{"simulate", "--matches", "0"}, "--matches"},
        {{"simulate", "--user-side", "away"}, "--user-side"},
        {{"simulate", "--scene", "Demo"}, "--scene"},
        {{"--data-dir"}, "--data-dir"},
        {{"scores", "--seed", "1"}, "--seed"},
        {{"scores", "--scene", "Demo"}, "--scene"},
        // Help and version do not hide a mistake elsewhere on the line, before or after them.
        {{"--help", "--bogus"}, "--bogus"},
        {{"--bogus", "--help"}, "--bogus"},
        {{"--version", "--frames", "ten"}, "--frames"},
        {{"simulate", "--help", "--seed", "x"}, "--seed"},
    };
    for (const auto& c : cases) {
        const auto result = ParseCommandLine(c.args);
        EXPECT_FALSE(result.options) << c.mentions;
        EXPECT_NE(result.error.find(c.mentions), std::string::npos) << result.error;
        EXPECT_EQ(result.error.find('\n'), std::string::npos) << result.error;
    }
}

// When help and version both appear, the first one decides: "--version --help" gives Version and
// the reverse gives Help. Either one also replaces the command named earlier, so "simulate --seed
// 3 --help" gives Help and not Simulate.
TEST(CommandLine, HelpAndVersionAnswerAWholeLineOfGoodOptions) {
    const struct {
        std::vector<std::string> args;
        Command command;
    } cases[] = {
        {{"--help"}, Command::Help},
        {{"--scene", "GameOnScene", "-h"}, Command::Help},
        {{"simulate", "--seed", "3", "--help"}, Command::Help},
        {{"--frames", "5", "--help"}, Command::Help}, // --frames without --screenshot matters only for a run
        {{"--version", "--help"}, Command::Version},
        {{"--help", "--version"}, Command::Help},
    };
    for (const auto& c : cases) {
        const auto result = ParseCommandLine(c.args);
        ASSERT_TRUE(result.options) << result.error;
        EXPECT_EQ(result.options->command, c.command) << c.args.front();
    }
}

namespace {
// An exitCode of -1 means that no normal exit was seen, for instance because the pipe did not
// open.
struct ProcessResult {
    int exitCode;
    std::string output;
};
// The arguments go to the shell as one unquoted string, so spaces separate them and special
// characters would be interpreted. Standard error is joined to standard output, so error messages
// land in the same text.
ProcessResult RunBinary(const std::string& args) {
    const std::string command = std::string(BRENNICUP_BINARY) + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    // Output is read in pieces of at most 255 characters plus the terminator; longer lines are
    // simply joined again by the appending.
    std::array<char, 256> buffer{};
    while (pipe && fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    // pclose waits for the command and returns a wait status, not the exit code, so the code has
    // to be unpacked with WEXITSTATUS after WIFEXITED has confirmed a normal exit.
    const int status = pipe ? pclose(pipe) : -1;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}
} // namespace

TEST(Executable, HelpAndVersionSucceed) {
    const auto help = RunBinary("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--data-dir"), std::string::npos);
    const auto version = RunBinary("--version");
    EXPECT_EQ(version.exitCode, 0);
    // Searching backwards from position 0 can only match at the very start, so this is a test for
    // the prefix.
    EXPECT_EQ(version.output.rfind("brennicup ", 0), 0u);
}

// Comparing the whole output, not just a part, also shows that no help text is printed beside the
// error.
TEST(Executable, AnUnknownOptionBesideHelpFailsTheSameWayInEitherOrder) {
    const auto before = RunBinary("--bogus --help");
    const auto after = RunBinary("--help --bogus");
    EXPECT_EQ(before.exitCode, 2);
    EXPECT_EQ(after.exitCode, 2);
    EXPECT_EQ(before.output, "brennicup: unknown option '--bogus' (see brennicup --help)\n");
    EXPECT_EQ(after.output, before.output);
}

TEST(Executable, BadOptionFailsWithOneLine) {
    const auto result = RunBinary("--no-such-thing");
    EXPECT_NE(result.exitCode, 0);
    EXPECT_EQ(result.output, "brennicup: unknown option '--no-such-thing' (see brennicup --help)\n");
}
