/*
 * Groups the pre-match screens behind pointers that stay null until wired. Each accessor has the
 * same name as the class it returns, which hides that class in here, so the types need the leading
 * :: to be found.
 */
#pragma once
#include "ui/BSubMenu.h"
#include "ui/PreMatchMatchInfoSubMenu.h"
#include "ui/PreMatchMatchSettingsSubMenu.h"
#include "ui/PreMatchTeamManagementSubMenu.h"

// The pre-match screens: match info, match settings and team management.
class PreMatchSubMenu : public BSubMenu {
public:
    ::PreMatchMatchInfoSubMenu* PreMatchMatchInfoSubMenu() const { return _preMatchMatchInfoSubMenu; }
    ::PreMatchMatchSettingsSubMenu* PreMatchMatchSettingsSubMenu() const { return _preMatchMatchSettingsSubMenu; }
    ::PreMatchTeamManagementSubMenu* PreMatchTeamManagementSubMenu() const {
        return _preMatchTeamManagementSubMenu;
    }

    // Callers use this before showing one screen, so that two do not overlap.
    void DisableAllSubMenus();

    ::PreMatchMatchInfoSubMenu* _preMatchMatchInfoSubMenu = nullptr;
    ::PreMatchMatchSettingsSubMenu* _preMatchMatchSettingsSubMenu = nullptr;
    ::PreMatchTeamManagementSubMenu* _preMatchTeamManagementSubMenu = nullptr;
};
