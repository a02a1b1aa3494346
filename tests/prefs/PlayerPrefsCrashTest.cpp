#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "LogCapture.h"
#include "TempDir.h"
#include "engine/prefs/PlayerPrefs.h"

using engine::PlayerPrefs;

namespace {

const std::string kTeam = "Côte d'Ivoire – 日本";
// A large entry so the write takes long enough for kills to land inside it.
const std::string kPadding(256 * 1024, 'x');

// Runs in the forked child until it is killed: saves ever larger counters and reports each finished
// save with one byte on the pipe.
[[noreturn]] void SaveForever(const std::string& path, int reportFd) {
    PlayerPrefs::UseFile(path);
    PlayerPrefs::SetString("selectedTeam1", kTeam);
    PlayerPrefs::SetString("padding", kPadding);
    for (int saves = 1;; ++saves) {
        PlayerPrefs::SetInt("counter", saves);
        PlayerPrefs::SetString("echo", std::to_string(saves));
        PlayerPrefs::Save();
        const char done = 's';
        if (write(reportFd, &done, 1) != 1) _exit(2);
    }
}

// Reads until `wanted` bytes arrived or the writer is gone; returns how many arrived.
int ReadBytes(int fd, int wanted) {
    int got = 0;
    char buffer[4096];
    while (wanted < 0 || got < wanted) {
        const std::size_t ask = wanted < 0 ? sizeof buffer : std::min<std::size_t>(sizeof buffer, wanted - got);
        const ssize_t n = read(fd, buffer, ask);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<int>(n);
    }
    return got;
}

// Blocks until something happens to a file in the watched folder, after forgetting what already happened:
// from then on a write of the store is under way, which is where a kill does harm.
void WaitForTheNextFileEvent(int inotifyFd) {
    alignas(inotify_event) char buffer[4096];
    const int flags = fcntl(inotifyFd, F_GETFL);
    fcntl(inotifyFd, F_SETFL, flags | O_NONBLOCK);
    while (read(inotifyFd, buffer, sizeof buffer) > 0) {}
    fcntl(inotifyFd, F_SETFL, flags & ~O_NONBLOCK);
    while (read(inotifyFd, buffer, sizeof buffer) < 0 && errno == EINTR) {}
}

class PlayerPrefsCrashTest : public ::testing::TestWithParam<int> {};

TEST_P(PlayerPrefsCrashTest, AKilledWriterLeavesTheStoreBeforeOrAfterItsLastSave) {
    const int reported = GetParam();
    prefs_test::TempDir dir;
    const std::string path = dir / "prefs.json";

    const int inotifyFd = inotify_init1(IN_CLOEXEC);
    ASSERT_GE(inotifyFd, 0);
    ASSERT_GE(inotify_add_watch(inotifyFd, dir.Path().c_str(),
                                IN_CREATE | IN_OPEN | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO),
              0);
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        SaveForever(path, pipeFds[1]);
    }
    close(pipeFds[1]);

    ASSERT_EQ(ReadBytes(pipeFds[0], reported), reported) << "the writer stopped on its own";
    WaitForTheNextFileEvent(inotifyFd);
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    // The child may have got ahead of our reading: every byte in the pipe is a save that finished.
    const int finished = reported + ReadBytes(pipeFds[0], -1);
    close(pipeFds[0]);
    close(inotifyFd);

    // The file is whole JSON by itself, before the store has any say.
    const std::string text = prefs_test::ReadText(path);
    const auto json = nlohmann::json::parse(text, nullptr, false);
    ASSERT_TRUE(json.is_object()) << "damaged store of " << text.size() << " bytes";

    prefs_test::LogCapture log;
    PlayerPrefs::UseFile(path);
    EXPECT_TRUE(log.Warnings().empty());
    const int counter = PlayerPrefs::GetInt("counter");
    EXPECT_TRUE(counter == finished || counter == finished + 1)
        << "counter " << counter << " after " << finished << " finished saves";
    EXPECT_EQ(PlayerPrefs::GetString("echo"), std::to_string(counter)) << "parts of two saves in one file";
    EXPECT_EQ(PlayerPrefs::GetString("selectedTeam1"), kTeam);
    EXPECT_EQ(PlayerPrefs::GetString("padding"), kPadding);

    // Whatever temporary file the kill left, the start that followed removed it.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"prefs.json"});
}

INSTANTIATE_TEST_SUITE_P(KilledAfter, PlayerPrefsCrashTest, ::testing::Values(1, 2, 3, 5, 8, 13, 21, 40, 75),
                         [](const auto& info) { return std::to_string(info.param) + "Saves"; });

} // namespace
