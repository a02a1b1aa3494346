/*
 * Groups the two panels that can be on screen while a match is paused; MenuFactory attaches both
 * and stores them here, null until then.
 */
#pragma once
#include "ui/BSubMenu.h"
#include "ui/MatchPausedInfoMenu.h"
#include "ui/PreMatchTeamManagementSubMenu.h"

// The paused match: its info panel or team management.
class MatchPausedMenu : public BSubMenu {
public:
    ::MatchPausedInfoMenu* MatchPausedInfoMenu() const { return _matchPausedInfoMenu; }
    PreMatchTeamManagementSubMenu* TeamManagementMenu() const { return _teamManagementMenu; }

    void DisableChildren();

    ::MatchPausedInfoMenu* _matchPausedInfoMenu = nullptr;
    PreMatchTeamManagementSubMenu* _teamManagementMenu = nullptr;
};
