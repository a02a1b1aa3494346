#pragma once
#include <optional>
#include <string>

namespace engine {

// What the game asks of the desktop it runs on: where its files live, quitting, opening web pages and
// offering a file to share.
class Platform {
public:
    // Folder for files that must survive between runs (settings, preferences):
    // $XDG_DATA_HOME/brennicup, or $HOME/.local/share/brennicup. Never ends with a slash.
    static std::string PersistentDataPath();
    // Folder for files the game may lose at any time (screen captures to share):
    // $XDG_CACHE_HOME/brennicup, or $HOME/.cache/brennicup. Never ends with a slash.
    static std::string TemporaryCachePath();

    // Puts every file of the game under `dir` (the --data-dir option): the persistent folder becomes
    // `dir`, the cache folder `dir` + "/cache". An empty string restores the desktop folders.
    static void SetDataDirOverride(std::string dir);

    // Creates `path` and its missing parents. True when `path` is a directory afterwards.
    static bool EnsureDirectory(const std::string& path);

    // Asks the window loop to stop after the current frame.
    static void Quit();
    static bool QuitRequested();
    static void ClearQuitRequest();

    // Opens an http:// or https:// address in the desktop's browser through xdg-open, started directly
    // (never through a shell) with the address as its only argument. Returns false, with one log line,
    // for any other address, in headless runs, and when the opener cannot be started.
    static bool OpenURL(const std::string& url);
    // True when `url` is an address OpenURL would hand to the opener.
    static bool IsOpenableURL(const std::string& url);

    // Offers a file to the desktop's mail program through xdg-email, with a subject and a text, the
    // program started directly (never through a shell) with each value as an argument of its own. Only
    // an existing file given by a full path is offered. Returns false, with one log line that says
    // where the file is, in headless runs and when the program cannot be started.
    static bool ShareFile(const std::string& path, const std::string& subject, const std::string& text);

    // Headless runs never start desktop programs. Unset (nullopt), a run is headless when neither
    // DISPLAY nor WAYLAND_DISPLAY is set.
    static void SetHeadless(std::optional<bool> headless);
    static bool IsHeadless();

    // The program OpenURL starts, looked up on PATH unless it contains a slash. Empty restores
    // "xdg-open"; tests put a recording program here.
    static void SetUrlOpener(std::string program);
    // The program ShareFile starts, found like the opener. Empty restores "xdg-email".
    static void SetSharer(std::string program);
};

} // namespace engine
