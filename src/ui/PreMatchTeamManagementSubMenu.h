#pragma once
#include "ui/BSubMenu.h"

class TeamManagementWidget;

// Team management: the computer's widget (read only) beside the user's.
class PreMatchTeamManagementSubMenu : public BSubMenu {
public:
    TeamManagementWidget* CpuTeamManagementWidget() const { return _cpuTeamManagementWidget; }
    TeamManagementWidget* UserTeamManagementWidget() const { return _userTeamManagementWidget; }

    TeamManagementWidget* _cpuTeamManagementWidget = nullptr;
    TeamManagementWidget* _userTeamManagementWidget = nullptr;
};
