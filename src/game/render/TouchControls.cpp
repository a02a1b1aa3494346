/*
 * Puts the on-screen stick and buttons on one object and keeps their places up to date. Create
 * adds the buttons with empty rectangles, Layout then gives every control its real place, and a
 * later call to Layout moves the same components for a new screen size.
 */
#include "game/render/TouchControls.h"

#include "engine/input/Input.h"
#include "engine/input/InputMapping.h"
#include "engine/input/VirtualButton.h"
#include "engine/input/VirtualStick.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "match/management/OnScreenControls.h"

namespace {
constexpr const char* kObjectName = "OnScreenControls";
} // namespace

TouchControls* TouchControls::Create(float screenWidth, float screenHeight) {
    engine::GameObject* object = engine::GameObject::Create(kObjectName);
    engine::SceneManager::DontDestroyOnLoad(object);
    auto* controls = object->AddComponent<TouchControls>();
    using engine::InputMapping;
    controls->_stick = object->AddComponent<engine::VirtualStick>(InputMapping::kStick, engine::Vec2{0, 0}, 1.0f);
    controls->_sprint = object->AddComponent<engine::VirtualButton>(InputMapping::kSprintButton, engine::ScreenRect{});
    controls->_pass = object->AddComponent<engine::VirtualButton>(InputMapping::kPassButton, engine::ScreenRect{});
    controls->_longPass = object->AddComponent<engine::VirtualButton>(InputMapping::kLongPassButton, engine::ScreenRect{});
    controls->_shot = object->AddComponent<engine::VirtualButton>(InputMapping::kShotButton, engine::ScreenRect{});
    controls->Layout(screenWidth, screenHeight);
    BindPassButtonToShortPass(engine::Input::mapping());
    OnScreenControls::Register(object);
    return controls;
}

void TouchControls::Layout(float screenWidth, float screenHeight) {
    _layout = TouchControlsLayout::ForScreen(screenWidth, screenHeight);
    // Each control is checked on its own, because the pointers are null in an object that did not
    // come through Create.
    if (_stick) {
        _stick->center = _layout.stick.centre;
        _stick->radius = _layout.stick.radius;
    }
    if (_sprint) _sprint->rect = TouchControlsLayout::SquareAround(_layout.sprint);
    if (_pass) _pass->rect = TouchControlsLayout::SquareAround(_layout.pass);
    if (_longPass) _longPass->rect = TouchControlsLayout::SquareAround(_layout.longPass);
    if (_shot) _shot->rect = TouchControlsLayout::SquareAround(_layout.shot);
}

// Looks for the entry of key X and adds the pass button to it, leaving its other bindings as they
// are. The button is looked for first, so a second call changes nothing.
void TouchControls::BindPassButtonToShortPass(engine::InputMapping& mapping) {
    using engine::ButtonBinding;
    for (engine::KeyAlias& alias : mapping.keyAliases) {
        if (alias.key != engine::KeyCode::X) continue;
        for (const ButtonBinding& b : alias.bindings)
            if (b.kind == ButtonBinding::Kind::VirtualButton && b.virtualControl == engine::InputMapping::kPassButton)
                return;
        alias.bindings.push_back(ButtonBinding::FromVirtualButton(engine::InputMapping::kPassButton));
        return;
    }
    // Reached only when the table has no entry for X at all, since the loop returns at the first
    // one it finds.
    mapping.keyAliases.push_back({engine::KeyCode::X, {ButtonBinding::FromVirtualButton(engine::InputMapping::kPassButton)}});
}
