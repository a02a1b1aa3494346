/*
 * Puts the background, utility and prepare-for-match menus around the team, kit and pre-match
 * sub-states. The menus come before BHState::Enter because that already enters the first
 * sub-state, which shows its own sub-menu.
 */
#include "game/frontend/PrepareForMatchMainState.h"

#include "game/frontend/FrontEnd.h"
#include "ui/GraphicsManager.h"
#include "ui/PrepareForMatchMainMenu.h"

namespace frontend {

void PrepareForMatchMainState::Enter() {
    // Must precede BHState::Enter, or it would hide the sub-menu just shown.
    Graphics().PrepareForMatchMainMenu()->DisableAllSubMenus();
    ShowMenu(MenuKey::Background);
    ShowMenu(MenuKey::Utility);
    ShowMenu(MenuKey::PrepareForMatch);
    BHState::Enter();
}

void PrepareForMatchMainState::Exit() {
    BHState::Exit();
    HideMenu(MenuKey::Background);
    HideMenu(MenuKey::Utility);
    HideMenu(MenuKey::PrepareForMatch);
}

} // namespace frontend
