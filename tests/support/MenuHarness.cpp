/*
 * Drives the menus through the engine's process-wide runtime. The constructor registers an input
 * system and a ui system, builds the menus from the loaded data and steps one frame. Tap and
 * PressKey queue events on the scripted source and then step, while Press looks a widget up and
 * ends in Tap. The runtime is reset at both ends of a harness's life, so a second harness built
 * while one is alive takes the runtime away from it.
 */
#include "MenuHarness.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"
#include "engine/ui/FindWidget.h"
#include "game/data/FormationManager.h"
#include "game/data/files/DataFolder.h"
#include "ui/GraphicsManager.h"
#include "ui/MenuFactory.h"
#include "ui/ScreenGallery.h"

namespace menutest {

MenuHarness::MenuHarness(float screenWidth, float screenHeight, const std::filesystem::path& uiFolder)
    : _data(LoadDataFolder()),
      _screenWidthBefore(engine::Screen::width()),
      _screenHeightBefore(engine::Screen::height()) {
    engine::Runtime::Reset();
    _input = std::make_unique<engine::InputSystem>();
    engine::Runtime::AddSystem(_input.get());
    _input->AddSource(&_source);
    _ui = std::make_unique<engine::ui::UiSystem>();
    engine::Runtime::AddSystem(_ui.get());
    _ui->SetScreenSize(screenWidth, screenHeight);
    engine::GameObject::Create("FormationManager")->AddComponent<FormationManager>()->LoadTemplates(_data.formations);
    _graphics = ui::MenuFactory::Build(nullptr, _data, uiFolder.empty() ? ui::DefaultUiFolder() : uiFolder);
    Step();
}

MenuHarness::~MenuHarness() {
    // The screen size is the engine's own, shared by every run in this process: leave it as found.
    engine::Screen::SetSize(_screenWidthBefore, _screenHeightBefore);
    // The runtime was handed plain pointers to both systems, so it has to let go of them before
    // they are destroyed below.
    engine::Runtime::Reset();
    // Members are destroyed in reverse order of declaration, which would end the source before the
    // input system that points to it. Detaching it and destroying both systems here avoids that.
    _input->RemoveSource(&_source);
    _ui.reset();
    _input.reset();
}

void MenuHarness::SetScreenSize(float width, float height) {
    _ui->SetScreenSize(width, height);
    engine::ui::Layout::ApplyToCanvases(width, height);
}

void MenuHarness::Show(std::string_view screen) {
    const ui::GalleryScreen* entry = ui::FindGalleryScreen(screen);
    if (!entry) {
        ADD_FAILURE() << "no screen '" << screen << "' in the gallery";
        return;
    }
    entry->show(*_graphics, _data);
    Step();
}

void MenuHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine::Runtime::Step(kFrame);
}

engine::ui::Widget* MenuHarness::Find(std::string_view id) const {
    return engine::ui::FindWidget<engine::ui::Widget>(_graphics->gameObject(), id);
}

void MenuHarness::Press(std::string_view id) {
    engine::ui::Widget* widget = Find(id);
    if (!widget || !widget->IsShown() || !widget->Rect()) {
        // ADD_FAILURE marks the test as failed but doesn't stop it, so the code after Press still
        // runs, with no tap sent.
        ADD_FAILURE() << "no widget '" << id << "' is shown";
        return;
    }
    Tap(widget->Rect()->ScreenRect().Centre());
}

// On a screen 720 high, a point 100 pixels from the top reaches the source as y = 620.
void MenuHarness::Tap(engine::Vec2 point) {
    // The input system counts from the bottom-left corner.
    _source.SetMousePosition({point.x, _ui->ScreenSize().y - point.y});
    _source.HoldMouseButton(0);
    _source.ReleaseMouseButton(0);
    Step(kFramesAfterPress);
}

void MenuHarness::PressKey(engine::KeyCode key) {
    _source.TapKey(key);
    Step(kFramesAfterPress);
}

} // namespace menutest
