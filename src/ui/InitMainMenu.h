/*
 * Gives the start-up flow two sub-menu pointers, set from outside, with an enable and a disable
 * call for each and one call for both. Both pointers start null.
 */
#pragma once
#include "ui/BMenu.h"
#include "ui/StaticSubMenus.h"

// The start-up screen: a loading panel, then "touch to continue".
class InitMainMenu : public BMenu {
public:
    ::LoadMenu* LoadSubMenu() const { return _loadSubMenu; }
    // Stores the pointer and nothing more: setting a panel neither shows nor hides it.
    void SetLoadSubMenu(::LoadMenu* m) { _loadSubMenu = m; }
    ::WaitForContinueInstructionMenu* WaitForContinueInstructionSubMenu() const {
        return _waitForContinueInstructionSubMenu;
    }
    void SetWaitForContinueInstructionSubMenu(::WaitForContinueInstructionMenu* m) {
        _waitForContinueInstructionSubMenu = m;
    }

    void DisableAll();
    void EnableLoadSubMenu();
    void DisableLoadSubMenu();
    void EnableWaitForContinueInstructionSubMenu();
    void DisableWaitForContinueInstructionSubMenu();

private:
    ::LoadMenu* _loadSubMenu = nullptr;
    ::WaitForContinueInstructionMenu* _waitForContinueInstructionSubMenu = nullptr;
};
