#pragma once
#include <string>

#include "common/AttackTypeEnum.h"
#include "common/DefenceTypeEnum.h"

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

    // The formation picked by its type's name ("FourThreeThree"); false, changing nothing, for a name
    // that is no formation type.
    static bool ChooseFormation(TeamDto& team, const std::string& formationTypeName);
    // The next (+1) or previous (-1) tactic in declaration order, from the last round to the first
    // and back.
    static AttackTypeEnum StepAttackType(AttackTypeEnum type, int step);
    static DefenceTypeEnum StepDefenceType(DefenceTypeEnum type, int step);

private:
    static void FillUser(TeamManagementWidget& widget, GameManager& manager, Tab tab);
};
