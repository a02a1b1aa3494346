/*
 * Checks the engine's link to the system: where data and cache folders go, the quit flag, which
 * web addresses may be opened, and how outside programs are started. Those programs are replaced
 * by small shell scripts that write their arguments into a FIFO, and reading it both waits for the
 * script and shows what it got. The platform settings and the environment belong to the whole
 * process, so each test sets what it relies on, and fixtures and scoped objects put things back.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "LogCapture.h"
#include "TempDir.h"
#include "engine/platform/Platform.h"

using engine::Platform;
using prefs_test::LogCapture;
using prefs_test::ReadText;
using prefs_test::TempDir;
using prefs_test::WriteText;

namespace {

// Sets or clears an environment variable for one scope.
class ScopedEnv {
public:
    // Without a value the variable is removed, which is not the same as setting it to an empty
    // string. The name is kept as a pointer and used again in the destructor, so it must outlive
    // the object, as a literal does.
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied at once, because the text getenv points to may change with the
        // next setenv.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// ---- Folders ----

struct FolderCase {
    // Becomes the last part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    std::optional<std::string> xdgData;
    std::optional<std::string> xdgCache;
    std::string expectedData;
    std::string expectedCache;
};

class PlatformFolderTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(PlatformFolderTest, FollowsTheXdgBaseDirectories) {
    const FolderCase& c = GetParam();
    // Pins the home folder, so the fallback paths in the table do not depend on who runs the
    // tests.
    ScopedEnv home("HOME", "/home/player");
    ScopedEnv data("XDG_DATA_HOME", c.xdgData);
    ScopedEnv cache("XDG_CACHE_HOME", c.xdgCache);
    EXPECT_EQ(Platform::PersistentDataPath(), c.expectedData);
    EXPECT_EQ(Platform::TemporaryCachePath(), c.expectedCache);
}

INSTANTIATE_TEST_SUITE_P(
    Environment, PlatformFolderTest,
    ::testing::Values(
        FolderCase{"Unset", std::nullopt, std::nullopt, "/home/player/.local/share/brennicup",
                   "/home/player/.cache/brennicup"},
        FolderCase{"Set", "/data", "/caches", "/data/brennicup", "/caches/brennicup"},
        FolderCase{"TrailingSlash", "/data/", "/caches//", "/data/brennicup", "/caches/brennicup"},
        // The XDG rules say empty and relative values are to be ignored.
        FolderCase{"Empty", "", "", "/home/player/.local/share/brennicup", "/home/player/.cache/brennicup"},
        FolderCase{"Relative", "data", "cache", "/home/player/.local/share/brennicup",
                   "/home/player/.cache/brennicup"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlatformFolders, TheDataDirOptionMovesBothFoldersAndEmptyRestoresThem) {
    ScopedEnv home("HOME", "/home/player");
    ScopedEnv data("XDG_DATA_HOME", std::nullopt);
    ScopedEnv cache("XDG_CACHE_HOME", std::nullopt);

    // The override loses its trailing slash, and the cache becomes a subfolder of it instead of a
    // separate place.
    Platform::SetDataDirOverride("/tmp/run1/");
    EXPECT_EQ(Platform::PersistentDataPath(), "/tmp/run1");
    EXPECT_EQ(Platform::TemporaryCachePath(), "/tmp/run1/cache");

    // A relative folder is accepted here, although a relative XDG value is ignored.
    Platform::SetDataDirOverride("relative/dir");
    EXPECT_EQ(Platform::PersistentDataPath(), "relative/dir");
    EXPECT_EQ(Platform::TemporaryCachePath(), "relative/dir/cache");

    // Also needed for the tests that follow, since the override would otherwise stay in force for
    // the whole process.
    Platform::SetDataDirOverride("");
    EXPECT_EQ(Platform::PersistentDataPath(), "/home/player/.local/share/brennicup");
    EXPECT_EQ(Platform::TemporaryCachePath(), "/home/player/.cache/brennicup");
}

TEST(PlatformFolders, EnsureDirectoryCreatesNestedFoldersAndRefusesFiles) {
    TempDir dir;
    WriteText(dir / "file", "x");
    struct Case {
        std::string path;
        bool expected;
    };
    // The order matters: the first entry creates the nested folders, so the second finds them in
    // place. The last two paths fail because a file stands where a folder is needed and because
    // the path is empty.
    const std::vector<Case> cases = {
        {dir / "a/b/c", true},       {dir / "a/b/c", true}, // already there
        {dir.Path(), true},          {dir / "file", false},
        {dir / "file/below", false}, {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Platform::EnsureDirectory(c.path), c.expected) << c.path;
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir / "a/b/c"));
    EXPECT_EQ(ReadText(dir / "file"), "x");
}

TEST(PlatformQuit, QuitIsRequestedUntilCleared) {
    Platform::ClearQuitRequest();
    EXPECT_FALSE(Platform::QuitRequested());
    Platform::Quit();
    // Asking twice must not need two clears, so the request is a flag and not a count.
    Platform::Quit();
    EXPECT_TRUE(Platform::QuitRequested());
    Platform::ClearQuitRequest();
    EXPECT_FALSE(Platform::QuitRequested());
}

// ---- Opening web addresses ----

TEST(PlatformUrl, OnlyPlainHttpAndHttpsAddressesAreOpenable) {
    struct Case {
        std::string url;
        bool openable;
    };
    // An address needs an http or https scheme in either case, a host right after the slashes, and
    // no space or control character. The last entry gives its length because a plain literal would
    // end at the null character: the 20 characters of the address plus the null make 21.
    const std::vector<Case> cases = {
        {"https://example.com/privacy", true},
        {"http://example.com", true},
        {"HTTPS://Example.com/Store?id=1&x=2#top", true},
        {"https://example.com/a;b$c'd\"e`f", true}, // odd but harmless without a shell
        {"https://", false},
        {"https:///path", false},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"example.com", false},
        {"", false},
        {" https://example.com", false},
        {"-https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--new-window", false},
        {"https://example.com/\t", false},
        {"https://example.com/\r", false},
        {"https://example.com/\x7f", false},
        {std::string("https://example.com/\0x", 21), false},
    };
    for (const auto& c : cases) EXPECT_EQ(Platform::IsOpenableURL(c.url), c.openable) << '"' << c.url << '"';
}

// Installs a stand-in for xdg-open that writes its argument count and first argument into a FIFO,
// so the test can wait for it to run without any clock.
class PlatformOpenUrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        fifo = dir / "opened";
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        opener = dir / "fake-xdg-open";
        // The shell's printf repeats its format for each value, so the count and the address come
        // out on a line each.
        WriteText(opener, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" + fifo + "'\n");
        ASSERT_EQ(chmod(opener.c_str(), 0755), 0);
        Platform::SetUrlOpener(opener);
        // Set outright, because the machine running the tests may have no display, and then
        // nothing would be opened.
        Platform::SetHeadless(false);
    }
    void TearDown() override {
        Platform::SetUrlOpener("");
        Platform::SetHeadless(std::nullopt);
    }

    // Blocks until the stand-in has written and finished.
    std::string WhatTheOpenerReceived() {
        // Opening the FIFO waits until the script opens the other end. If no script was started
        // this would wait forever, so tests first assert that the call succeeded.
        const int fd = open(fifo.c_str(), O_RDONLY);
        std::string text;
        char buffer[512];
        ssize_t n;
        // A read of 0 means the writer has closed its end, which finishes the loop. A read broken
        // off by a signal is tried again.
        while ((n = read(fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)) {
            if (n > 0) text.append(buffer, static_cast<std::size_t>(n));
        }
        close(fd);
        return text;
    }

    TempDir dir;
    std::string fifo;
    std::string opener;
};

TEST_F(PlatformOpenUrlTest, TheAddressReachesTheOpenerAsOneUninterpretedArgument) {
    // Were a shell involved, these would create files or split the address.
    const std::string url = "https://example.com/?q=$(touch${IFS}" + dir.Path() + "/by-substitution)&a=`touch${IFS}" +
                            dir.Path() + "/by-backquote`;touch${IFS}" + dir.Path() + "/by-semicolon|x'\"*";
    LogCapture log;
    ASSERT_TRUE(Platform::OpenURL(url));
    // The leading 1 shows that the address was not split, and the rest that it arrived character
    // for character.
    EXPECT_EQ(WhatTheOpenerReceived(), "1\n" + url + "\n");
    for (const char* name : {"by-substitution", "by-backquote", "by-semicolon"}) {
        EXPECT_FALSE(std::filesystem::exists(dir / name)) << name;
    }
    EXPECT_EQ(log.Count(), 0u);

    // The opener runs detached: nothing is left for the game to reap.
    int status = 0;
    // Cleared first, so that ECHILD below must come from waitpid. It means there is no child at
    // all, not even one that is still running.
    errno = 0;
    EXPECT_EQ(waitpid(-1, &status, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST_F(PlatformOpenUrlTest, RefusedAddressesStartNothingAndSaySoOnce) {
    LogCapture log;
    const std::vector<std::string> refused = {"file:///etc/passwd", "javascript:alert(1)",
                                              "https://example.com/\n--new-window", ""};
    for (const auto& url : refused) {
        EXPECT_FALSE(Platform::OpenURL(url)) << url;
    }
    ASSERT_EQ(log.Warnings().size(), refused.size());
    // Index 2 is the address with the line break. A raw break in the warning would let an address
    // add log lines of its own.
    EXPECT_EQ(log.Warnings()[2].find('\n'), std::string::npos) << "control characters reach the log";

    // Only the one good address ever reaches the opener.
    ASSERT_TRUE(Platform::OpenURL("https://example.com/ok"));
    EXPECT_EQ(WhatTheOpenerReceived(), "1\nhttps://example.com/ok\n");
}

TEST_F(PlatformOpenUrlTest, HeadlessRunsOpenNothing) {
    Platform::SetHeadless(true);
    LogCapture log;
    EXPECT_FALSE(Platform::OpenURL("https://example.com/privacy"));
    // The opener from SetUp would work, so the refusal comes from the headless setting alone, and
    // it leaves a single log line.
    EXPECT_EQ(log.Count(), 1u);
}

TEST_F(PlatformOpenUrlTest, AMissingOpenerIsReportedNotFatal) {
    // Narrows the search path to the test's own folder, so the bare name cannot match a program
    // installed on the machine.
    ScopedEnv path("PATH", dir.Path());
    std::filesystem::create_directory(dir / "a-folder");
    // Three ways to fail: a full path to nothing, a bare name that is not on the path, and a
    // folder, which exists but cannot be run.
    for (const std::string& missing : {dir / "no-such-opener", std::string("no-such-opener"), dir / "a-folder"}) {
        Platform::SetUrlOpener(missing);
        LogCapture log;
        EXPECT_FALSE(Platform::OpenURL("https://example.com/privacy")) << missing;
        ASSERT_EQ(log.Warnings().size(), 1u);
        EXPECT_NE(log.Warnings()[0].find(missing), std::string::npos);
    }
}

TEST_F(PlatformOpenUrlTest, TheOpenerIsFoundOnThePath) {
    // The first entry does not exist, so the search has to carry on to the second.
    ScopedEnv path("PATH", "/nonexistent:" + dir.Path());
    Platform::SetUrlOpener("fake-xdg-open");
    ASSERT_TRUE(Platform::OpenURL("http://example.com/store"));
    EXPECT_EQ(WhatTheOpenerReceived(), "1\nhttp://example.com/store\n");
}

TEST(PlatformHeadless, WithoutADisplayARunIsHeadlessUnlessToldOtherwise) {
    Platform::SetHeadless(std::nullopt);
    {
        // Both variables have to go, because either one could count as a display.
        ScopedEnv x11("DISPLAY", std::nullopt);
        ScopedEnv wayland("WAYLAND_DISPLAY", std::nullopt);
        EXPECT_TRUE(Platform::IsHeadless());
        // A set value wins over what the environment says, and clearing it brings back the
        // detection.
        Platform::SetHeadless(false);
        EXPECT_FALSE(Platform::IsHeadless());
        Platform::SetHeadless(std::nullopt);
    }
    {
        ScopedEnv x11("DISPLAY", ":99");
        EXPECT_FALSE(Platform::IsHeadless());
        Platform::SetHeadless(true);
        EXPECT_TRUE(Platform::IsHeadless());
        Platform::SetHeadless(std::nullopt);
    }
}

} // namespace

// The share sheet's stand-in gets the same treatment: every argument on a line of its own.
class PlatformShareFileTest : public PlatformOpenUrlTest {
protected:
    void SetUp() override {
        PlatformOpenUrlTest::SetUp();
        sharer = dir / "fake-xdg-email";
        // Uses the same FIFO as the opener, so WhatTheOpenerReceived reads this script's output as
        // well. The quoted \"$@\" keeps each argument whole, even with spaces in it.
        WriteText(sharer, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + fifo + "'\n");
        ASSERT_EQ(chmod(sharer.c_str(), 0755), 0);
        Platform::SetSharer(sharer);
    }
    void TearDown() override {
        Platform::SetSharer("");
        PlatformOpenUrlTest::TearDown();
    }
    std::string sharer;
};

TEST_F(PlatformShareFileTest, TheFileSubjectAndTextReachTheMailerAsSeparateArguments) {
    // The space and the $(...) in the name would split the path or run a command if a shell ever
    // saw it.
    const std::string path = dir.Path() + "/result $(touch x).png";
    WriteText(path, "png");
    LogCapture log;
    ASSERT_TRUE(Platform::ShareFile(path, "Great Times", "Brennicup"));
    // Six arguments are three options, each followed by its value.
    EXPECT_EQ(WhatTheOpenerReceived(),
              "6\n--subject\nGreat Times\n--body\nBrennicup\n--attach\n" + path + "\n");
    // Unlike opening an address, a successful share does leave one line in the log.
    ASSERT_EQ(log.Count(), 1u);
}

TEST(PlatformShareFile, AHeadlessRunSharesNothingAndSaysWhereTheFileIs) {
    TempDir dir;
    const std::string path = dir.Path() + "/result.png";
    WriteText(path, "png");
    Platform::SetHeadless(true);
    LogCapture log;
    EXPECT_FALSE(Platform::ShareFile(path, "Great Times", "Brennicup"));
    // Reset before the assertion below, which would otherwise end the test early and leave the
    // headless setting on for later tests.
    Platform::SetHeadless(std::nullopt);
    ASSERT_EQ(log.Count(), 1u);
    // The path is logged as an ordinary message, not as a warning, so the player can still find
    // the file.
    EXPECT_NE(log.Lines(engine::LogKind::Message).at(0).find(path), std::string::npos);
}
