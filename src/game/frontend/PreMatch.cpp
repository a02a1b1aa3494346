/*
 * Prepares the match-day data on the game manager, then runs the pre-match sub-screens. The data
 * must be in place before BHState::Enter, because that starts the first sub-state, whose own Enter
 * reads it.
 */
#include "game/frontend/PreMatch.h"

#include <memory>

#include "game/GameManager.h"
#include "game/frontend/FrontEnd.h"
#include "ui/GraphicsManager.h"
#include "ui/PrepareForMatchMainMenu.h"

namespace frontend {
namespace {

PreMatchSubMenu& Menu() { return *Graphics().PrepareForMatchMainMenu()->PreMatchSubMenu(); }

} // namespace

void PreMatch::Initialize() {
    BHState::Initialize();
    Menu().DisableAllSubMenus();
}

void PreMatch::Enter() {
    GameManager& manager = ManagerOf(*this);
    manager.MatchDayMatchSettings = std::make_shared<MatchSettingsDto>(*manager.DefaultSettings()->MatchSettings());
    // The selected ids index the team table, and at() throws std::out_of_range for one outside it.
    manager.CpuTeamMatchDayTeam = manager.TeamsData.at(static_cast<std::size_t>(manager.SelectedCpuTeamId));
    manager.UserTeamMatchDayTeam = manager.TeamsData.at(static_cast<std::size_t>(manager.SelectedUserTeamId));
    BHState::Enter();
    Menu().Show();
}

void PreMatch::Exit() {
    BHState::Exit();
    Menu().Hide();
}

} // namespace frontend
