#pragma once
#include "fsm/BState.h"

class GameManager;
class SelectTeamsSubMenu;
struct SelectTeamInfo;

namespace frontend {

// Team selection: each panel steps round the team table with its previous and next buttons.
class SelectTeams : public BState {
public:
    void Initialize() override;
    void Enter() override;
    void Exit() override;

    // Moves the computer's (or the user's) team index by `step` and shows that team.
    void SelectCpuTeam(int step);
    void SelectUserTeam(int step);

private:
    void Select(int GameManager::*teamId, SelectTeamInfo SelectTeamsSubMenu::*panel, int step);
};

// Kit selection: each panel steps round its own team's kits.
class SelectTeamsKits : public BState {
public:
    void Initialize() override;
    void Enter() override;
    void Exit() override;

    void SelectCpuKit(int step);
    void SelectUserKit(int step);

private:
    void Select(int GameManager::*teamId, int GameManager::*kitId, SelectTeamInfo SelectTeamsSubMenu::*panel, int step);
};

} // namespace frontend
