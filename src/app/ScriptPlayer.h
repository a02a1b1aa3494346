#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/ScriptedInputSource.h"
#include "engine/math/Math.h"

namespace app {

// Plays a window-test script, one command a line:
//   press ID      taps the centre of the shown widget with that (full or trailing) path id
//   key NAME      taps a key: Escape, Return, Enter, Space, Up, Down, Left, Right, Tab
//   tap X Y       taps a point (pixels from the top-left corner)
//   frames N      lets N frames run
//   capture FILE  writes the last frame drawn as a PNG
//   expect ID     fails unless that widget is shown
//   skip N        lets N frames run undrawn (play nobody needs to see, such as a shoot-out's kicks)
//   until ID N    lets frames run, undrawn, until that widget is shown; fails after N frames without
//                 it (a capture after it needs a drawn frame first: frames 2)
//   # ...         a comment (blank lines too)
// Taps and keys go through its own input source, so they take the path a player's do; after one it
// lets a few frames run so the press is handled before the next command.
class ScriptPlayer {
public:
    static constexpr int kScriptFailed = 3;
    // Frames after a tap or key for the ui to see the press and release and the game to react.
    static constexpr int kFramesAfterPress = 3;

    enum class Verb { Press, Key, Tap, Frames, Capture, Expect, Until, Skip };

    struct Command {
        int line = 0;
        Verb verb = Verb::Frames;
        std::vector<std::string> words;
    };

    // Reads and checks the script; nothing and a one-line reason when it cannot be used.
    static std::optional<ScriptPlayer> Load(const std::string& path, std::string& error);
    static std::optional<ScriptPlayer> Parse(const std::string& text, const std::string& label, std::string& error);

    engine::ScriptedInputSource& Source() { return _source; }
    const std::vector<Command>& Commands() const { return _commands; }

    // Called after every frame with the screen's size in pixels and a way to write the last frame to a
    // file. Returns the exit code once the script is over (0) or has failed (3, with the reason on
    // stderr); nothing while it goes on.
    using Capture = std::function<bool(const std::string& file, std::string& error)>;
    std::optional<int> AfterFrame(engine::Vec2 screen, const Capture& capture);

    // The frames an `until` waits through need not be drawn: nobody sees them.
    bool SkipsDrawing() const { return _until.has_value() || _skipFramesLeft > 0; }

private:
    std::optional<int> Fail(const Command& command, const std::string& problem) const;
    void TapAt(engine::Vec2 point, engine::Vec2 screen);

    std::string _label;
    std::vector<Command> _commands;
    std::size_t _next = 0;
    int _waitFrames = 0;
    // The `until` being waited for and the frames it has left.
    std::optional<std::size_t> _until;
    long _untilFramesLeft = 0;
    // The undrawn frames a `skip` has left.
    long _skipFramesLeft = 0;
    engine::ScriptedInputSource _source;
};

} // namespace app
