#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/math/Math.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// Feeds the player's input to the widgets once per frame, after the input system has sampled the
// devices and before any component's Update (register it after the input system). It lays out every
// canvas for the screen size (again after a press, so what the press built has its place), then:
//  - pointer (mouse button 0; a finger acts as the mouse): pressed and released over the same usable
//    widget is a click (Widget::Press); a slider follows the pointer while it is held on it;
//  - the menu buttons of the input mapping: the direction buttons move the focus to the nearest
//    focusable widget that way (the first press only shows the focus, on the top screen's first
//    widget), submit presses the focused widget, cancel presses the topmost shown widget marked
//    `cancel`, if there is one. Left and right move a focused slider instead.
class UiSystem final : public EngineSystem {
public:
    UiSystem();
    ~UiSystem() override; // leaves the frame loop

    // The screen in pixels: engine::Screen's size, which the window keeps up to date (1280x720 until
    // told). SetScreenSize sets it there, in whole pixels, for runs without a window.
    void SetScreenSize(float width, float height);
    Vec2 ScreenSize() const { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

    void SampleInput() override;

    // The topmost shown, interactable button, toggle or slider under a point (pixels, top-left origin).
    Widget* WidgetAt(Vec2 point);
    Widget* Focused() const { return _focused.Get(); }
    void SetFocus(Widget* widget) { _focused = widget; }
    // The widget the pointer went down on and is still held over, for the painter.
    Widget* Held() const { return _pressed.Get(); }

    // The system in the frame loop, or null.
    static UiSystem* Current();

private:
    // Each says whether it pressed a widget, moved a slider or moved the focus this frame.
    bool HandlePointer();
    bool HandleNavigation();
    bool MoveFocus(Vec2 direction);

    std::vector<Widget*> _shown; // this frame's shown widgets, kept so a frame allocates nothing
    Ref<Widget> _pressed;
    Ref<Widget> _focused;
};

} // namespace engine::ui
