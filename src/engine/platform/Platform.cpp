/*
 * Locates the user's data and cache folders, carries the quit request, and hands web addresses and
 * files to desktop programs. Both hand-overs follow one path: check the input, stop in a headless
 * run, resolve the program with FindProgram, start it with LaunchDetached and log a failure. The
 * settings share one State object without a lock, so they must not be changed while another thread
 * uses them; the quit flag is atomic. A true result means the program was started, not that it
 * finished its work.
 */
#include "engine/platform/Platform.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kAppFolder = "brennicup";
constexpr const char* kDefaultOpener = "xdg-open";
constexpr const char* kDefaultSharer = "xdg-email";

struct PlatformState {
    std::string dataDirOverride;
    // Without a value, IsHeadless decides from the environment.
    std::optional<bool> headless;
    std::string urlOpener = kDefaultOpener;
    std::string sharer = kDefaultSharer;
};

PlatformState& State() {
    // Built on first use, so it is ready even for calls made while other globals are being
    // constructed.
    static PlatformState state;
    return state;
}

std::atomic<bool>& QuitFlag() {
    static std::atomic<bool> flag{false};
    return flag;
}

// A lone "/" is kept, since stripping it would leave an empty path; "/data//" becomes "/data".
std::string StripTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string HomeDirectory() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    // A session without HOME (some service managers) still has a password-database entry.
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir) return entry->pw_dir;
    // Last resort, which makes the resulting paths relative to the current folder.
    return ".";
}

// The XDG base-directory rule: a variable that is unset, empty or relative is ignored.
std::string XdgBase(const char* variable, const char* fallbackUnderHome) {
    const char* value = std::getenv(variable);
    // Testing for the leading slash rejects empty and relative values at once. "/srv/data/" comes
    // back as "/srv/data".
    if (value && value[0] == '/') return StripTrailingSlashes(value);
    return StripTrailingSlashes(HomeDirectory()) + "/" + fallbackUnderHome;
}

// A URL as it may appear in a log line: control characters shown as escapes, length bounded.
std::string Printable(const std::string& text) {
    constexpr std::size_t kMaxShown = 200;
    std::string out;
    for (std::size_t i = 0; i < text.size() && i < kMaxShown; ++i) {
        // Where char is signed, the bytes of UTF-8 text would be negative and pass for control
        // characters below.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    // The limit counts input bytes, so escapes can stretch the shown part to 800 characters.
    if (text.size() > kMaxShown) out += "...";
    return out;
}

bool StartsWithIgnoringCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        // Only the text is lowered, so the prefix must be given in lower case. Doing it by hand
        // keeps the locale out of it.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

bool IsExecutableFile(const std::string& path) {
    struct stat info {};
    // stat follows links, so a link to a program counts. The regular-file test is needed because
    // folders can pass X_OK as well.
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

// Resolves the opener before forking, so the child only has to call execv (safe after fork in a
// process with threads, unlike a PATH search). Empty when there is no such program.
std::string FindProgram(const std::string& program) {
    // A name with a slash is taken as a path and not searched for in PATH.
    if (program.find('/') != std::string::npos) return IsExecutableFile(program) ? program : std::string();
    const char* pathVariable = std::getenv("PATH");
    const std::string searchPath = pathVariable ? pathVariable : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    // The loop includes start == size so that an empty last entry, as in "/usr/bin:", is still
    // tried. For "/usr/bin:/bin" the entries end at 8 and 13, and start = 14 stops the loop.
    while (start <= searchPath.size()) {
        std::size_t end = searchPath.find(':', start);
        if (end == std::string::npos) end = searchPath.size();
        std::string folder = searchPath.substr(start, end - start);
        // An empty entry is the current folder. Built by appending: GCC 12 warns falsely (-Wrestrict)
        // about assigning "." and about folder + "/" + program.
        if (folder.empty()) folder.push_back('.');
        std::string candidate = folder;
        candidate.append("/").append(program);
        if (IsExecutableFile(candidate)) return candidate;
        start = end + 1;
    }
    return {};
}

// Writes an errno value for the parent; used only between fork and exec.
void ReportChildError(int fd, int error) {
    // An int is small enough for a pipe to take whole, so the parent doesn't see part of one.
    // There is nowhere left to report a failed write.
    const ssize_t ignored = write(fd, &error, sizeof error);
    (void)ignored;
}

// Starts `program arguments...` detached from the game: a short-lived middle child forks the opener and exits
// at once, so the opener is adopted by init and never lingers as our zombie. A close-on-exec pipe
// tells the parent whether the exec happened.
bool LaunchDetached(const std::string& program, const std::vector<std::string>& arguments, std::string& failure) {
    int status[2];
    if (pipe2(status, O_CLOEXEC) != 0) {
        failure = std::string("pipe: ") + std::strerror(errno);
        return false;
    }
    // Built before the fork: the child only execs.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    // Each argument reaches the program as it is, with no shell to interpret spaces or quotes. The
    // pointers borrow from the caller's strings, which outlive the call.
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    const pid_t middle = fork();
    if (middle < 0) {
        failure = std::string("fork: ") + std::strerror(errno);
        close(status[0]);
        close(status[1]);
        return false;
    }
    if (middle == 0) {
        close(status[0]);
        const pid_t opener = fork();
        if (opener < 0) {
            ReportChildError(status[1], errno);
            // _exit skips the exit handlers and stdio buffers copied from the game, which would
            // otherwise run or be flushed a second time.
            _exit(1);
        }
        if (opener > 0) _exit(0);
        // A session of its own keeps signals from the game's terminal, such as Ctrl+C, away from
        // the opener.
        setsid();
        // Dispositions and masks the game set up for itself are not the opener's business.
        struct sigaction defaults {};
        defaults.sa_handler = SIG_DFL;
        // An ignored signal and a blocked mask both survive exec, so each is reset beforehand.
        sigaction(SIGPIPE, &defaults, nullptr);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        execv(program.c_str(), argv.data());
        // Reached only when execv fails, since on success it doesn't return.
        ReportChildError(status[1], errno);
        _exit(127);
    }

    // The parent's own write end has to go, or the read below would never see end of file.
    close(status[1]);
    int middleStatus = 0;
    // Reaps the middle child, which exits right after its fork, so this wait is short.
    while (waitpid(middle, &middleStatus, 0) < 0 && errno == EINTR) {}
    int childError = 0;
    ssize_t got;
    // Waits until the opener has started or failed, not until it closes.
    do {
        got = read(status[0], &childError, sizeof childError);
    } while (got < 0 && errno == EINTR);
    close(status[0]);
    // A whole int is the errno of a failed fork or exec. A successful exec closes the last write
    // end, so read returns 0 instead.
    if (got == static_cast<ssize_t>(sizeof childError)) {
        failure = std::strerror(childError);
        return false;
    }
    return true;
}

} // namespace

std::string Platform::PersistentDataPath() {
    const auto& state = State();
    if (!state.dataDirOverride.empty()) return state.dataDirOverride;
    return XdgBase("XDG_DATA_HOME", ".local/share") + "/" + kAppFolder;
}

std::string Platform::TemporaryCachePath() {
    const auto& state = State();
    if (!state.dataDirOverride.empty()) {
        // Appending to the root folder would give "//cache".
        return state.dataDirOverride == "/" ? std::string("/cache") : state.dataDirOverride + "/cache";
    }
    return XdgBase("XDG_CACHE_HOME", ".cache") + "/" + kAppFolder;
}

// An empty dir removes the override and brings the XDG folders back.
void Platform::SetDataDirOverride(std::string dir) { State().dataDirOverride = StripTrailingSlashes(std::move(dir)); }

bool Platform::EnsureDirectory(const std::string& path) {
    if (path.empty()) return false;
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // Asked separately because create_directories returns false for a folder that already exists.
    // A plain file of that name gives false here.
    return std::filesystem::is_directory(path, error);
}

void Platform::Quit() { QuitFlag().store(true); }
bool Platform::QuitRequested() { return QuitFlag().load(); }
void Platform::ClearQuitRequest() { QuitFlag().store(false); }

bool Platform::IsOpenableURL(const std::string& url) {
    std::size_t schemeLength = 0;
    if (StartsWithIgnoringCase(url, "https://")) {
        schemeLength = 8;
    } else if (StartsWithIgnoringCase(url, "http://")) {
        schemeLength = 7;
    } else {
        return false;
    }
    for (const char ch : url) {
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7f) return false; // control characters, and spaces, which no URL holds
    }
    const std::size_t hostEnd = url.find_first_of("/?#", schemeLength);
    const std::size_t hostLength = (hostEnd == std::string::npos ? url.size() : hostEnd) - schemeLength;
    return hostLength > 0;
}

bool Platform::OpenURL(const std::string& url) {
    if (!IsOpenableURL(url)) {
        // The address goes through Printable because it may hold control characters; the messages
        // further down come after the check that rules them out.
        Debug::LogWarning("OpenURL: not opening \"" + Printable(url) +
                          "\": only http:// and https:// addresses without spaces or control characters are opened");
        return false;
    }
    if (IsHeadless()) {
        Debug::Log("OpenURL: headless run, not opening " + url);
        return false;
    }
    const std::string& opener = State().urlOpener;
    const std::string program = FindProgram(opener);
    if (program.empty()) {
        Debug::LogWarning("OpenURL: " + opener + " was not found, cannot open " + url);
        return false;
    }
    std::string failure;
    if (!LaunchDetached(program, {url}, failure)) {
        Debug::LogWarning("OpenURL: could not start " + program + " (" + failure + "), cannot open " + url);
        return false;
    }
    return true;
}

void Platform::SetHeadless(std::optional<bool> headless) { State().headless = headless; }

bool Platform::IsHeadless() {
    if (State().headless) return *State().headless;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return !(x11 && *x11) && !(wayland && *wayland);
}

void Platform::SetUrlOpener(std::string program) {
    // An empty name restores the default.
    State().urlOpener = program.empty() ? std::string(kDefaultOpener) : std::move(program);
}

bool Platform::ShareFile(const std::string& path, const std::string& subject, const std::string& text) {
    std::error_code error;
    // A leading slash makes the path independent of the working directory and keeps the sharer
    // from reading it as an option.
    const bool sane = !path.empty() && path.front() == '/' &&
                      std::none_of(path.begin(), path.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    if (!sane || !std::filesystem::is_regular_file(path, error)) {
        Debug::LogWarning("ShareFile: not sharing \"" + Printable(path) + "\": only an existing file given by its full path is shared");
        return false;
    }
    if (IsHeadless()) {
        Debug::Log("ShareFile: headless run, not sharing " + path);
        return false;
    }
    const std::string& sharer = State().sharer;
    const std::string program = FindProgram(sharer);
    if (program.empty()) {
        Debug::LogWarning("ShareFile: " + sharer + " was not found; the picture is at " + path);
        return false;
    }
    std::string failure;
    // The options are those of xdg-email, so a program set through SetSharer has to accept the
    // same ones.
    if (!LaunchDetached(program, {"--subject", subject, "--body", text, "--attach", path}, failure)) {
        Debug::LogWarning("ShareFile: could not start " + program + " (" + failure + "); the picture is at " + path);
        return false;
    }
    Debug::Log("ShareFile: offered " + path);
    return true;
}

void Platform::SetSharer(std::string program) {
    State().sharer = program.empty() ? std::string(kDefaultSharer) : std::move(program);
}

} // namespace engine
