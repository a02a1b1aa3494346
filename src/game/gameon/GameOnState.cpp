#include "game/gameon/GameOnState.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "fsm/IFSM.h"
#include "game/frontend/FrontEnd.h"
#include "game/frontend/HomeMainState.h"
#include "game/gameon/GameOnMainState.h"
#include "game/GameManager.h"
#include "game/matchday/StatisticsPanelRows.h"
#include "game/matchday/TeamManagementInMatch.h"
#include "game/data/InGameTeamDto.h"
#include "ui/StatisticsTable.h"
#include "ui/Strings.h"
#include "match/entities/Team.h"
#include "game/render/TouchControls.h"
#include "match/management/MatchManager.h"
#include "scenes/FrontEndSceneBuilder.h"
#include "ui/GraphicsManager.h"

namespace gameon {
namespace {

// Where the match-over menu's quit leads in the full game: the home-country selection.
constexpr int kCountrySelectionBuildIndex = 1;

} // namespace

MatchManager& Match() {
    MatchManager* manager = MatchManager::Instance();
    if (!manager) throw std::logic_error("the match scene has no match manager");
    return *manager;
}

GameOnMainMenu& GameOnMenu() { return *frontend::Graphics().GameOnMainMenu(); }

IFSM& GameOnMachine(const IState& state) {
    IFSM* root = state.SuperMachine();
    if (!root) throw std::logic_error("a match-day state ran outside the game manager's machine");
    return *root->GetState<GameOnMainState>();
}

void Restart(const IState& state) {
    engine::Time::timeScale = 1.0f;
    state.SuperMachine()->ChangeState<GameOnMainState>();
}

void QuitToHome(const IState& state) {
    engine::Time::timeScale = 1.0f;
    // The front end's scene holds nothing of its own once its objects are kept, so loading it only
    // takes the match away from behind the menus.
    engine::SceneManager::LoadScene(FrontEndSceneBuilder::BuildIndex);
    state.SuperMachine()->ChangeState<frontend::HomeMainState>();
}

void QuitAfterMatch(const IState& state) {
    if (!engine::SceneManager::HasScene(kCountrySelectionBuildIndex)) return QuitToHome(state);
    engine::Time::timeScale = 1.0f;
    ShowMatchControls(false);
    // The way back to the menus leads through the country screens and the hub to a front end built
    // afresh; this one, kept across loads with its match-day menus, would come back over it.
    engine::Destroy(&frontend::ManagerOf(state).gameObject());
    engine::SceneManager::LoadScene(kCountrySelectionBuildIndex);
}

void ApplyTeamManagement(const IState& state) {
    GameManager& manager = frontend::ManagerOf(state);
    MatchManager& match = Match();
    if (match.TeamHome && manager.UserTeamMatchDayTeam)
        ApplyTeamManagementToMatch(*match.TeamHome, *manager.UserTeamMatchDayTeam, manager.Data());
}

void ShowStatistics(const IState& state, StatisticsTable& table) {
    const MatchStatistics* statistics = state.SuperMachine()->GetState<GameOnMainState>()->Statistics();
    if (!statistics) return;
    const MatchManager& match = Match();
    table.SetSides(match.AwayTeamData ? match.AwayTeamData->ShortName() : std::string(),
                   match.HomeTeamData ? match.HomeTeamData->ShortName() : std::string());
    const std::vector<StatisticsPanelRow> rows = StatisticsPanelRows(statistics->Figures());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const StatisticsPanelRow& row = rows[i];
        table.SetRow(i, ui::Strings::Has(row.labelKey) ? ui::Strings::Get(row.labelKey) : row.label, row.away, row.home);
    }
}

engine::GameObject* MatchControls() {
    TouchControls* controls = engine::GameObject::FindObjectOfType<TouchControls>(true);
    return controls ? &controls->gameObject() : nullptr;
}

void ShowMatchControls(bool shown) {
    if (engine::GameObject* controls = MatchControls()) controls->SetActive(shown);
}

} // namespace gameon
