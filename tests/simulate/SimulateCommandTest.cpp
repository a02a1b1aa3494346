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
#include <csignal>
#include <string>
#include <vector>

#include "game/data/files/DataFolder.h"

namespace {

namespace fs = std::filesystem;

// Runs the built program as a separate process and judges it by its exit status, its two output
// streams and the files it leaves. Table and help tests go through RunBinary, which uses the shell
// to send the streams to files and reads them back into a Result. The signal test forks for
// itself, because it needs the child's process id and must act while output is still arriving.
// Everything is written under one folder per test, made in SetUp and deleted in TearDown.
struct Result {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened reads as an empty string, just as an empty file does.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SimulateCommand : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time apart. Clearing the folder
        // first removes whatever an earlier process with the same id left.
        folder = fs::temp_directory_path() / ("brennicup-simulate-command-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    Result RunBinary(const std::string& args) const {
        const fs::path out = folder / "stdout.txt";
        const fs::path err = folder / "stderr.txt";
        const std::string command = std::string(BRENNICUP_BINARY) + " " + args + " >" + out.string() + " 2>" + err.string();
        // The call returns only when the command has ended, so both files are complete when they
        // are read.
        const int status = std::system(command.c_str());
        Result result;
        // A command that did not exit normally gives -1, which no real exit status (0 to 255) can
        // equal.
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.out = ReadFile(out);
        result.err = ReadFile(err);
        return result;
    }

    // A copy of the shipped data folder, changed by `spoil`.
    fs::path SpoiltTables(const std::function<void(const fs::path&)>& spoil) const {
        const fs::path tables = folder / "tables";
        // The previous case's spoilt copy has to go first: without an overwrite option, fs::copy
        // throws on files that already exist.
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
        // This must stop the case: on an empty string size() - 1 wraps round to npos, which is
        // also what find returns, so the one-line check would pass.
        ASSERT_FALSE(result.err.empty());
        // The first newline must be the last character, which allows exactly one finished line.
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << "one line: " << result.err;
        EXPECT_EQ(result.err.rfind("brennicup: ", 0), 0u) << result.err;
        EXPECT_NE(result.err.find(c.mentions), std::string::npos) << result.err;
    }
}

// Starts the simulator with every folder it might write to (home, data, cache, temporary) inside
// `root`, reads its standard output until `lines` lines have come, then sends `signal` (0: lets it
// finish) and returns how it ended.
int RunSimulatorStoppedBy(const fs::path& root, int lines, int signal) {
    for (const char* sub : {"home", "data", "cache", "tmp"}) fs::create_directories(root / sub);
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        // Standard output is already a duplicate of the write end, so the child can drop both
        // original descriptors.
        close(pipeFds[0]);
        close(pipeFds[1]);
        setenv("HOME", (root / "home").c_str(), 1);
        setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
        setenv("XDG_CACHE_HOME", (root / "cache").c_str(), 1);
        setenv("TMPDIR", (root / "tmp").c_str(), 1);
        execl(BRENNICUP_BINARY, BRENNICUP_BINARY, "simulate", "--matches", "3", "--half-length", "3",
              static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit leaves without running the exit handlers or flushing
        // the buffers copied from the test process.
        _exit(127);
    }
    // The parent must give up its write end, or the reads below would never see end of file.
    close(pipeFds[1]);
    int seen = 0;
    char c;
    while (signal != 0 && seen < lines && read(pipeFds[0], &c, 1) == 1)
        if (c == '\n') ++seen;
    if (signal != 0) kill(child, signal);
    // Draining to end of file keeps the child from blocking on a full pipe. With signal 0 the
    // whole output is read here.
    while (read(pipeFds[0], &c, 1) == 1) {}
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

std::vector<std::string> FilesUnder(const fs::path& root) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (!entry.is_directory()) files.push_back(entry.path().string());
    return files;
}

TEST_F(SimulateCommand, KeepsNoFilesHoweverItEnds) {
    struct Case {
        const char* name;
        int signal;
    };
    for (const Case c : {Case{"to the end", 0}, Case{"Ctrl-C as the first report comes", SIGINT},
                         Case{"SIGTERM in the second report", SIGTERM}}) {
        SCOPED_TRACE(c.name);
        const fs::path root = folder / "run";
        fs::remove_all(root);
        // SIGINT goes after one line and SIGTERM after 25; a run left to finish ignores the count.
        const int status = RunSimulatorStoppedBy(root, c.signal == SIGINT ? 1 : 25, c.signal);
        if (c.signal == 0) {
            // Only the run left to finish has its status checked; the stopped ones are judged by
            // their files alone.
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        }
        EXPECT_EQ(FilesUnder(root), std::vector<std::string>{});
    }
}

TEST_F(SimulateCommand, HelpSaysHowSeedsAndOutputsWork) {
    const Result result = RunBinary("--help");
    EXPECT_EQ(result.exitCode, 0);
    for (const char* text : {"--tables DIR", "seed N+i", "standard error", "Exit status"})
        EXPECT_NE(result.out.find(text), std::string::npos) << text;
}

} // namespace
