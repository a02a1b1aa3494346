#pragma once
#include "ui/BSubMenu.h"
#include "ui/SelectTeamInfo.h"

// Team selection (and, with the same layout, kit selection): the computer's panel and the user's.
class SelectTeamsSubMenu : public BSubMenu {
public:
    SelectTeamInfo cpuControlledTeamInfo;
    SelectTeamInfo userControlledTeamInfo;
};
