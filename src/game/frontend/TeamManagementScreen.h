#pragma once
#include <string>


class GameManager;
class PreMatchTeamManagementSubMenu;
class TeamDto;
class TeamManagementWidget;

// The team-management screen, before the match and during a stoppage alike: the computer's card read
// only, the user's with formation and tactics choices that change the user's match-day team record.
// What a change means for a match already running is the match day's business, on leaving the screen.
class TeamManagementScreen {
public:
    enum class Tab { Formation, Squad, Tactics };

    // Clears and fills both cards from the game manager's match-day teams, each on its squad tab.
    static void Fill(PreMatchTeamManagementSubMenu& screen, GameManager& manager);
    // Shows only that tab's panel, with its tab toggle on.
    static void ShowTab(TeamManagementWidget& widget, Tab tab);


private:
    static void FillUser(TeamManagementWidget& widget, GameManager& manager, Tab tab);
};
