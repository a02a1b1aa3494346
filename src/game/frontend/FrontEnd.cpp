/*
 * Gives the menu states their shared helpers for finding the game manager and the menus, showing
 * and hiding menus, and wiring buttons and toggles. The lookups throw logic_error when a piece is
 * missing, so callers get references they need not check. ShowMenu and HideMenu go through Menus
 * and Graphics, and so repeat those checks on each call.
 */
#include "game/frontend/FrontEnd.h"

#include <stdexcept>

#include "engine/ads/Advertising.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "fsm/StateCast.h"
#include "game/GameManager.h"
#include "game/GameManagerFSM.h"
#include "ui/GraphicsManager.h"
#include "ui/MenuManager.h"
#include "ui/Strings.h"

namespace frontend {

GameManager& ManagerOf(const IState& state) {
    auto* host = StateCast<GameManagerFSM>(state.SuperMachine());
    if (!host || !host->Owner) throw std::logic_error("the game manager's machine has no game manager on its object");
    return *host->Owner;
}

GraphicsManager& Graphics() {
    GraphicsManager* graphics = GraphicsManager::Instance();
    if (!graphics) throw std::logic_error("the front end has no graphics manager (no menus were built)");
    // Held as const void* because only presence matters here; the name goes into the message to
    // tell which menu is absent.
    const struct {
        const void* menu;
        const char* name;
    } menus[] = {
        {graphics->BackgroundMainMenu(), "BackgroundMainMenu"}, {graphics->ExitMainMenu(), "ExitMainMenu"},
        {graphics->GameOnMainMenu(), "GameOnMainMenu"},         {graphics->HomeMainMenu(), "HomeMainMenu"},
        {graphics->InitMainMenu(), "InitMainMenu"},             {graphics->PrepareForMatchMainMenu(), "PrepareForMatchMainMenu"},
        {graphics->SettingsMainMenu(), "SettingsMainMenu"},     {graphics->UtilityMainMenu(), "UtilityMainMenu"},
        {graphics->MenuManager(), "MenuManager"},
    };
    for (const auto& entry : menus)
        if (!entry.menu) throw std::logic_error(std::string("the front end's graphics manager has no ") + entry.name);
    return *graphics;
}

MenuManager& Menus() {
    ::MenuManager* menus = Graphics().MenuManager();
    if (!menus) throw std::logic_error("the graphics manager has no menu manager");
    return *menus;
}

void ShowMenu(MenuKey key) { Menus().EnableMenu(ToKey(key)); }
void HideMenu(MenuKey key) { Menus().DisableMenu(ToKey(key)); }

std::string Heading(std::string_view key) { return ui::Strings::Get(key); }

// The listener holds a plain pointer, so the manager must outlive it. OnButtonClicked comes before
// the action, which may leave the state or quit the program.
void OnClick(GameManager& manager, engine::ui::Button* button, std::function<void()> action) {
    if (!button) throw std::logic_error("a front-end button is missing from its menu");
    GameManager* owner = &manager;
    button->onClick.AddListener([owner, action = std::move(action)] {
        owner->OnButtonClicked();
        action();
    });
}

void OnSwitchedOn(GameManager& manager, engine::ui::Toggle* toggle, std::function<void()> action, bool withClick) {
    if (!toggle) throw std::logic_error("a front-end toggle is missing from its menu");
    GameManager* owner = &manager;
    toggle->onValueChanged.AddListener([owner, withClick, action = std::move(action)](bool isOn) {
        // Without this return the action would also run when the toggle is switched off.
        if (!isOn) return;
        if (withClick) owner->OnButtonClicked();
        action();
    });
}

// Wraps at both ends: with count 5, 0 - 1 gives 4 and 4 + 1 gives 0. An overshoot is not carried
// over, so 3 + 3 also gives 0. An empty list gives 0 too, which is then no valid index.
int StepIndex(int index, int step, int count) {
    if (count <= 0) return 0;
    index += step;
    if (index < 0) index = count - 1;
    if (index > count - 1) index = 0;
    return index;
}

// A tap on a showing advert closes the advert and nothing else.
bool ScreenTouched() {
    if (engine::Advertising::IsShowing()) return false;
    return engine::Input::touchCount() > 0 || engine::Input::anyKeyDown();
}

} // namespace frontend
