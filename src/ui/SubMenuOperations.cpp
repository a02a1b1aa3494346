// The show-and-hide operations of the menus that hold sub-menus.
#include "engine/scene/GameObject.h"
#include "ui/GameOnMainMenu.h"
#include "ui/InitMainMenu.h"
#include "ui/PrepareForMatchMainMenu.h"

namespace {

// Null entries are skipped, so a menu can be cleared while some of its sub-menus are not set. The
// list takes pointers of different menu classes, each converted to BSubMenu*.
void HideEach(std::initializer_list<BSubMenu*> subMenus) {
    for (BSubMenu* subMenu : subMenus)
        if (subMenu) subMenu->Hide();
}

} // namespace

void InitMainMenu::DisableAll() { HideEach({_loadSubMenu, _waitForContinueInstructionSubMenu}); }
// The four single-menu methods use their pointer without a null check, unlike DisableAll, so it
// must be set before they are called.
void InitMainMenu::EnableLoadSubMenu() { _loadSubMenu->Show(); }
void InitMainMenu::DisableLoadSubMenu() { _loadSubMenu->Hide(); }
void InitMainMenu::EnableWaitForContinueInstructionSubMenu() { _waitForContinueInstructionSubMenu->Show(); }
void InitMainMenu::DisableWaitForContinueInstructionSubMenu() { _waitForContinueInstructionSubMenu->Hide(); }

void PrepareForMatchMainMenu::DisableAllSubMenus() {
    HideEach({_preMatchSubMenu, _selectKitsSubMenu, _selectTeamSubMenu});
}

void PreMatchSubMenu::DisableAllSubMenus() {
    HideEach({_preMatchMatchInfoSubMenu, _preMatchMatchSettingsSubMenu, _preMatchTeamManagementSubMenu});
}

void GameOnMainMenu::DisableChildren() {
    HideEach({_halfTimeMainMenu, _initMenu, _matchInPlayMainMenu, _matchPausedMenu});
}

void InitMenu::DisableChildren() { HideEach({_loadMenu, _waitForContinueToMatchOnInstructionMenu}); }

void MatchInPlayMainMenu::DisableChildren() {
    HideEach({_infoMenu, _matchOverMenu, _matchPlayMenu, _normalTimeOverMenu});
    // Runs after the four menus are hidden, so clearing this menu still leaves one object switched
    // on. The other clearing methods here only hide.
    if (go1) go1->SetActive(true);
}

void MatchPausedMenu::DisableChildren() { HideEach({_matchPausedInfoMenu, _teamManagementMenu}); }

void HalfTimeMainMenu::DisableChildren() { HideEach({_halfTimeInfoMenu, _halfTimeTeamManagementMenu}); }
