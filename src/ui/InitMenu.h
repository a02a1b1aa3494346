/*
 * Groups the pointers to the two panels shown before kick-off; both fields start null and, having
 * no setters, are assigned directly.
 */
#pragma once
#include "ui/BSubMenu.h"
#include "ui/StaticSubMenus.h"

// Match day before kick-off: loading, then "touch to play".
class InitMenu : public BSubMenu {
public:
    ::LoadMenu* LoadMenu() const { return _loadMenu; }
    ::WaitForContinueToMatchOnInstructionMenu* WaitForContinueToMatchOnInstructionMenu() const {
        return _waitForContinueToMatchOnInstructionMenu;
    }

    void DisableChildren();

    ::LoadMenu* _loadMenu = nullptr;
    ::WaitForContinueToMatchOnInstructionMenu* _waitForContinueToMatchOnInstructionMenu = nullptr;
};
