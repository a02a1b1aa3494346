/*
 * Groups the pointers to the two half-time panels, public fields that start null and are assigned
 * directly.
 */
#pragma once
#include "ui/BSubMenu.h"
#include "ui/HalfTimeInfoMenu.h"
#include "ui/PreMatchTeamManagementSubMenu.h"

// Half time: its info panel or team management.
class HalfTimeMainMenu : public BSubMenu {
public:
    ::HalfTimeInfoMenu* HalfTimeInfoMenu() const { return _halfTimeInfoMenu; }
    // Half time uses the pre-match team management type for its own panel.
    PreMatchTeamManagementSubMenu* HalfTimeTeamManagementMenu() const { return _halfTimeTeamManagementMenu; }

    void DisableChildren();

    ::HalfTimeInfoMenu* _halfTimeInfoMenu = nullptr;
    PreMatchTeamManagementSubMenu* _halfTimeTeamManagementMenu = nullptr;
};
