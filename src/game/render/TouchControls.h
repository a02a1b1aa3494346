#pragma once
#include "engine/scene/Component.h"
#include "game/render/TouchControlsLayout.h"

namespace engine {
class InputMapping;
class VirtualButton;
class VirtualStick;
} // namespace engine

// The in-match on-screen controls: a thumb stick and the sprint, pass, long-pass and shot buttons,
// as input components on one object that survives scene loads. A finger (or the mouse, which the
// desktop input turns into a finger) on them moves the same named axes and buttons the keyboard and
// a pad move. The object registers itself as the match's on-screen controls, so the match can hide
// them behind its full-screen menus.
class TouchControls : public engine::Component {
public:
    // Makes the object with its controls laid out for the screen (points), keeps it across loads and
    // registers it.
    static TouchControls* Create(float screenWidth, float screenHeight);

    // Moves the controls for a new screen size.
    void Layout(float screenWidth, float screenHeight);
    const TouchControlsLayout& layout() const { return _layout; }

    engine::VirtualStick* stick() const { return _stick; }
    engine::VirtualButton* sprint() const { return _sprint; }
    engine::VirtualButton* pass() const { return _pass; }
    engine::VirtualButton* longPass() const { return _longPass; }
    engine::VirtualButton* shot() const { return _shot; }

    // The on-screen pass button does what both pass inputs of a pad do: held, it sends the chaser to
    // the ball ("ShortPass/Press", in the table already); pressed while dribbling, it plays the short
    // pass (key X), which the table gives the pad and keyboard only. Adds that binding once.
    static void BindPassButtonToShortPass(engine::InputMapping& mapping);

private:
    TouchControlsLayout _layout;
    engine::VirtualStick* _stick = nullptr;
    engine::VirtualButton* _sprint = nullptr;
    engine::VirtualButton* _pass = nullptr;
    engine::VirtualButton* _longPass = nullptr;
    engine::VirtualButton* _shot = nullptr;
};
