// Whole matches played by the built game against reports kept from an earlier build: a change meant to
// make the engine faster, or to tidy the code, must leave every event and result of a match as it was.
// A change that alters play on purpose renews the reports (scripts/renew-simulate-fixtures.sh) in the
// same commit.
//
// The reports come from the Release build. Another build (Debug, the sanitized build) rounds floating
// point differently and plays other matches from the same seeds, so there the comparison is skipped.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// Keep in step with scripts/renew-simulate-fixtures.sh.
constexpr const char* kHalfLength = "3";

std::vector<nlohmann::json> JsonLines(std::istream& in) {
    std::vector<nlohmann::json> lines;
    std::string line;
    while (std::getline(in, line))
        if (!line.empty()) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

std::vector<nlohmann::json> PlayMatch(int seed) {
    const fs::path out =
        fs::temp_directory_path() / ("brennicup-simulate-fixture-" + std::to_string(::getpid()) + ".jsonl");
    const std::string command = std::string(BRENNICUP_BINARY) + " simulate --json --seed " + std::to_string(seed) +
                                " --half-length " + kHalfLength + " >" + out.string() + " 2>/dev/null";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    std::ifstream in(out);
    std::vector<nlohmann::json> lines = JsonLines(in);
    fs::remove(out);
    return lines;
}

class SimulateFixtures : public ::testing::TestWithParam<int> {};

TEST_P(SimulateFixtures, AMatchPlaysAsItsKeptReportSays) {
#ifndef NDEBUG
    GTEST_SKIP() << "the kept reports are the Release build's matches";
#endif
    const int seed = GetParam();
    const fs::path fixture = fs::path(BRENNICUP_TEST_FIXTURES) / "simulate" / ("seed-" + std::to_string(seed) + ".jsonl");
    std::ifstream in(fixture);
    ASSERT_TRUE(in) << fixture;
    const std::vector<nlohmann::json> expected = JsonLines(in);
    const std::vector<nlohmann::json> played = PlayMatch(seed);
    ASSERT_EQ(expected.size(), 2u) << fixture << ": a match line and the summary";
    ASSERT_EQ(played.size(), expected.size());

    // Events one by one first, so a failure names the first event that differs.
    const nlohmann::json& expectedEvents = expected[0].at("events");
    const nlohmann::json& playedEvents = played[0].at("events");
    for (std::size_t i = 0; i < std::min(expectedEvents.size(), playedEvents.size()); ++i)
        ASSERT_EQ(playedEvents[i], expectedEvents[i]) << "event " << i;
    EXPECT_EQ(playedEvents.size(), expectedEvents.size());
    for (const auto& [field, value] : expected[0].items())
        EXPECT_EQ(played[0].value(field, nlohmann::json()), value) << field;
    EXPECT_EQ(played[1], expected[1]) << "summary";
}

INSTANTIATE_TEST_SUITE_P(Seeds, SimulateFixtures, ::testing::Values(1, 7, 13));

} // namespace
