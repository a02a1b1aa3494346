#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "ui/MenuKey.h"

class GameManager;
class GraphicsManager;
class IState;
class MenuManager;
namespace engine::ui {
class Button;
class Toggle;
} // namespace engine::ui

// What every state of the game manager's machine reaches for: its game manager, the menus, the
// utility bar's headings, and the one way a button is wired (the click sound, then the state's own
// action).
namespace frontend {

// The game manager the state works for: the owner of the state's root machine. A machine without
// its manager is a broken scene and throws std::logic_error.
GameManager& ManagerOf(const IState& state);
// The front end's menus; std::logic_error when the scene has none.
GraphicsManager& Graphics();
MenuManager& Menus();
void ShowMenu(MenuKey key);
void HideMenu(MenuKey key);

// A utility-bar heading from the strings table, by key ("heading.settings" reads "Settings").
std::string Heading(std::string_view key);

// Adds to the button: the click sound, then `action`.
void OnClick(GameManager& manager, engine::ui::Button* button, std::function<void()> action);
// Adds to the toggle: when it is switched on, the click sound (when `withClick`), then `action`.
void OnSwitchedOn(GameManager& manager, engine::ui::Toggle* toggle, std::function<void()> action,
                  bool withClick = true);

// An index into a list of `count` entries moved by `step` (+1 next, -1 previous, 0 to check it): past
// the last entry it goes to the first, before the first to the last. An index left beyond a shorter
// list (the team changed) becomes 0.
int StepIndex(int index, int step, int count);

// A finger on the screen, or on a desktop a click or a key: what "touch to continue" waits for. Never
// while an advert shows: that tap is the advert's.
bool ScreenTouched();

} // namespace frontend
