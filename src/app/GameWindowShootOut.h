#pragma once
#include <memory>

namespace engine {
class ScriptedInputSource;
}

namespace app {

// The shoot-out of a window started straight in it (--scene Demo). With autoplay (--autoplay, for
// pictures of the result and for watching) the user's side shoots by itself: on each of its turns a
// scripted finger taps the goal, a different spot each kick, through the game's own input.
class GameWindowShootOut {
public:
    explicit GameWindowShootOut(bool autoplay);
    ~GameWindowShootOut();
    GameWindowShootOut(const GameWindowShootOut&) = delete;
    GameWindowShootOut& operator=(const GameWindowShootOut&) = delete;

    // After every frame.
    void AfterFrame();

private:
    std::unique_ptr<engine::ScriptedInputSource> _finger;
    int _taps = 0;
    int _tappedAtKick = -1;
};

} // namespace app
