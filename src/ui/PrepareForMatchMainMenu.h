#pragma once
#include "ui/BMenu.h"
#include "ui/PreMatchSubMenu.h"
#include "ui/SelectTeamsSubMenu.h"

// Everything between home and the match: team selection, kit selection and the pre-match screens.
class PrepareForMatchMainMenu : public BMenu {
public:
    ::PreMatchSubMenu* PreMatchSubMenu() const { return _preMatchSubMenu; }
    SelectTeamsSubMenu* SelectKitsSubMenu() const { return _selectKitsSubMenu; }
    SelectTeamsSubMenu* SelectTeamSubMenu() const { return _selectTeamSubMenu; }

    void DisableAllSubMenus();

    ::PreMatchSubMenu* _preMatchSubMenu = nullptr;
    SelectTeamsSubMenu* _selectKitsSubMenu = nullptr;
    SelectTeamsSubMenu* _selectTeamSubMenu = nullptr;
};
