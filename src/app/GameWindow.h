#pragma once
#include <string>

#include "app/CommandLine.h"

namespace app {

// The windowed game: opens the window, starts the game's services with the window's input and
// sound, loads the scene the command line names (the front end, build index 4, when none is named:
// the entry screens are not part of this build yet) and runs the frame loop until the window closes. The simulation
// keeps its fixed physics step whatever the display's rate; a frame longer than 0.1 s counts as 0.1 s.
//
// With --screenshot FILE --frames N every frame is exactly 1/60 s of game time, the random draws
// start from a fixed seed and the time of day is the game's own (so the picture is the same on every
// run, on a fast machine and a slow one); after N frames the window's picture is written to FILE as
// a PNG and the game quits, silently. Returns the exit code: 0, 1 when the game cannot start or the picture
// cannot be written, 2 for a scene that does not exist.
int RunGameWindow(const Options& options);

// The scene a command line's --scene names: a registered name, or a build index with a scene (the
// front end when none is named). Empty
// with `error` set when there is none.
std::string ResolveSceneName(const std::string& requested, std::string& error);

} // namespace app
