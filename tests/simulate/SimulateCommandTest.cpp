// The simulate command as a user runs it: data tables that cannot make a match give one line on
// standard error and a failing exit status, and nothing on standard output.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "game/data/files/DataFolder.h"

namespace {

namespace fs = std::filesystem;

struct Result {
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SimulateCommand : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("brennicup-simulate-command-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    Result RunBinary(const std::string& args) const {
        const fs::path out = folder / "stdout.txt";
        const fs::path err = folder / "stderr.txt";
        const std::string command = std::string(BRENNICUP_BINARY) + " " + args + " >" + out.string() + " 2>" + err.string();
        const int status = std::system(command.c_str());
        Result result;
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.out = ReadFile(out);
        result.err = ReadFile(err);
        return result;
    }

    // A copy of the shipped data folder, changed by `spoil`.
    fs::path SpoiltTables(const std::function<void(const fs::path&)>& spoil) const {
        const fs::path tables = folder / "tables";
        fs::remove_all(tables);
        fs::copy(DefaultDataFolder(), tables, fs::copy_options::recursive);
        spoil(tables);
        return tables;
    }

    fs::path folder;
};

TEST_F(SimulateCommand, TablesThatCannotMakeAMatchGiveOneLineAndAFailingExit) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> spoil;
        const char* mentions;
    };
    const Case cases[] = {
        {"missing folder", [](const fs::path& t) { fs::remove_all(t); }, "kits.json"},
        {"teams file not JSON", [](const fs::path& t) { std::ofstream(t / "teams.json") << "{ \"teams\": [ "; },
         "teams.json"},
        {"difficulty table empty", [](const fs::path& t) { std::ofstream(t / "difficulties.json") << "{\"difficulties\": []}"; },
         "difficulties.json"},
        {"no animator controllers", [](const fs::path& t) { fs::remove_all(t / "animators"); }, "animators"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path tables = SpoiltTables(c.spoil);
        const Result result = RunBinary("simulate --seed 1 --tables " + tables.string());
        EXPECT_EQ(result.exitCode, 1) << result.err;
        EXPECT_TRUE(result.out.empty()) << result.out;
        ASSERT_FALSE(result.err.empty());
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << "one line: " << result.err;
        EXPECT_EQ(result.err.rfind("brennicup: ", 0), 0u) << result.err;
        EXPECT_NE(result.err.find(c.mentions), std::string::npos) << result.err;
    }
}

TEST_F(SimulateCommand, HelpSaysHowSeedsAndOutputsWork) {
    const Result result = RunBinary("--help");
    EXPECT_EQ(result.exitCode, 0);
    for (const char* text : {"--tables DIR", "seed N+i", "standard error", "Exit status"})
        EXPECT_NE(result.out.find(text), std::string::npos) << text;
}

} // namespace
