#pragma once
// The front end's menus as the game builds them, headless: the shipped data folder, the menus from
// data/ui, the formation templates, an input system and the ui system fed by a scripted source of
// its own, stepped with a fixed frame time on a screen of the size given. Buttons are pressed the way
// a player presses them: a tap on the widget's centre, or a key, through the input path.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/input/KeyCode.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/math/Math.h"
#include "game/data/files/GameData.h"

namespace engine {
class InputSystem;
namespace ui {
class UiSystem;
class Widget;
} // namespace ui
} // namespace engine
class GraphicsManager;

namespace menutest {

inline constexpr float kFrame = 1.0f / 60.0f;
// Frames after a tap or key: the press is seen in the first, the release (the click) in the second, and
// what the click built is laid out in the third.
inline constexpr int kFramesAfterPress = 3;

class MenuHarness {
public:
    explicit MenuHarness(float screenWidth = 1280, float screenHeight = 720,
                         const std::filesystem::path& uiFolder = {});
    ~MenuHarness();
    MenuHarness(const MenuHarness&) = delete;
    MenuHarness& operator=(const MenuHarness&) = delete;

    GraphicsManager& Graphics() const { return *_graphics; }
    const GameData& Data() const { return _data; }
    engine::ui::UiSystem& Ui() const { return *_ui; }
    engine::ScriptedInputSource& InputSource() { return _source; }
    // The input system the ui reads, for a test that brings a source of its own.
    engine::InputSystem& Input() const { return *_input; }

    // Shows one screen of the gallery (every screen the menus have), laid out.
    void Show(std::string_view screen);
    void SetScreenSize(float width, float height);
    void Step(int frames = 1);

    // The widget with that full or trailing path id, shown or not; null when there is none.
    engine::ui::Widget* Find(std::string_view id) const;
    // Taps the centre of the widget (which must be shown, else the test fails) and steps until the
    // tap has been handled.
    void Press(std::string_view id);
    // Taps a point (pixels, top-left origin) and steps until it has been handled.
    void Tap(engine::Vec2 point);
    void PressKey(engine::KeyCode key);

private:
    GameData _data;
    std::unique_ptr<engine::InputSystem> _input;
    std::unique_ptr<engine::ui::UiSystem> _ui;
    engine::ScriptedInputSource _source;
    GraphicsManager* _graphics = nullptr;
    int _screenWidthBefore = 0, _screenHeightBefore = 0;
};

} // namespace menutest
