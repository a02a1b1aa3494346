#pragma once
#include <array>
#include <cstdint>

#include "engine/input/HeldControl.h"
#include "engine/input/InputSource.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine {

// The desktop's (and a phone's) devices, fed with the SDL events the window loop pumps: keyboard,
// mouse, fingers and game controllers. It keeps what is held between events and hands it over once
// per frame. Positions are turned from SDL's top-left origin into pixels from the bottom-left
// corner (y up), using the screen size it was given or the window's size events.
//
// The left mouse button also acts as a finger (unless switched off), so on-screen controls and
// "touch to continue" work with a mouse; the mouse events SDL makes up from real fingers, and the
// finger events it makes up from the mouse, are ignored so nothing counts twice. All controllers
// act as one. The window losing focus lets go of everything.
class SdlInputSource final : public InputSource {
public:
    explicit SdlInputSource(int screenWidth = 1280, int screenHeight = 720);
    ~SdlInputSource() override;
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;

    void SetScreenSize(int width, int height);
    int screenWidth() const { return _width; }
    int screenHeight() const { return _height; }

    bool mouseActsAsFinger = true;

    // Takes one event; true when it was input this source used.
    bool HandleEvent(const SDL_Event& event);
    void Sample(RawInputState& state) override;

    // Opens every controller already plugged in (needs SDL's game-controller subsystem).
    void OpenConnectedControllers();

    static KeyCode TranslateKey(std::int32_t sdlKeycode);

private:
    struct Pad {
        std::int32_t instanceId = -1;
        _SDL_GameController* controller = nullptr;
        std::array<float, kGamepadAxisCount> axes{};
        std::array<HeldControl, kGamepadButtonCount> buttons{};
    };
    struct Finger {
        bool inUse = false;
        std::int64_t device = 0;
        std::int64_t sdlId = 0;
        int id = -1;
        Vec2 position{0.0f, 0.0f};
        HeldControl state;
    };
    static constexpr int kMaxPads = 4;
    static constexpr std::int64_t kMouseDevice = -1;

    Vec2 FromTopLeft(float x, float y) const;
    Vec2 FromNormalised(float x, float y) const;
    Pad* PadFor(std::int32_t instanceId, bool create);
    Finger* FindFinger(std::int64_t device, std::int64_t sdlId);
    void FingerDown(std::int64_t device, std::int64_t sdlId, Vec2 position);
    void FingerMove(std::int64_t device, std::int64_t sdlId, Vec2 position);
    void FingerUp(std::int64_t device, std::int64_t sdlId, Vec2 position);
    void ReleaseEverything();

    int _width;
    int _height;
    std::array<HeldControl, kKeyCodeCount> _keys{};
    std::array<HeldControl, RawInputState::kMouseButtonCount> _mouse{};
    bool _hasMousePosition = false;
    Vec2 _mousePosition{0.0f, 0.0f};
    std::array<Pad, kMaxPads> _pads{};
    std::array<Finger, RawInputState::kMaxTouches> _fingers{};
};

} // namespace engine
