/*
 * Fills the team management screen: the computer's card gets empty handlers, the user's gets
 * working ones. A tab or tactic press ends in another FillUser call, which rebuilds the card with
 * new handlers and shows the tab it was given. Choosing a formation instead updates just that part
 * of the card. Changes go straight into the user's match-day team record, so they outlast the
 * screen.
 */
#include "game/frontend/TeamManagementScreen.h"

#include <vector>

#include "common/EnumNames.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/GameManager.h"
#include "game/data/FormationManager.h"
#include "game/data/TeamDto.h"
#include "game/data/files/GameData.h"
#include "game/frontend/FrontEnd.h"
#include "game/matchday/TeamManagement.h"
#include "national/NationalKeys.h"
#include "national/preMatchOyuncular.h"
#include "ui/PlayerItem002.h"
#include "ui/PreMatchTeamManagementSubMenu.h"
#include "ui/SquadManagementWidget.h"
#include "ui/TeamManagementWidget.h"

namespace {

// With no formation manager the list is empty, so the card can still be filled.
std::vector<Formation*> AllFormations() {
    const FormationManager* formations = FormationManager::Instance();
    return formations ? formations->Formations() : std::vector<Formation*>{};
}

// The national line-up: a side with a chosen country is headed by the country's name, and where the
// country has a roster its eleven are listed under the roster's names (the rows keep the team's own
// names otherwise).
void ShowLineUp(TeamManagementWidget& widget, const GameData& data, const char* countryKey) {
    const std::string country = engine::PlayerPrefs::GetString(countryKey);
    if (!country.empty() && widget.TeamName()) widget.TeamName()->text = country;
    const SquadManagementWidget* squad = widget.SquadManagementWidget();
    if (!data.rosters || !squad) return;
    std::vector<std::string*> names;
    // A row without an item or label goes in as null instead of being skipped, so each position
    // still matches its place in the eleven. The other entries point at the labels' own text, so a
    // name written through them lands on the row.
    for (PlayerItem002* item : squad->FirstElevenItems()) names.push_back(item && item->Name() ? &item->Name()->text : nullptr);
    preMatchOyuncular::FillLineUp(*data.rosters, country, names);
}

} // namespace

void TeamManagementScreen::Fill(PreMatchTeamManagementSubMenu& screen, GameManager& manager) {
    TeamManagementWidget& cpu = *screen.CpuTeamManagementWidget();
    TeamManagementWidget& user = *screen.UserTeamManagementWidget();
    cpu.DisableChildren();
    user.DisableChildren();
    cpu.Init(*manager.CpuTeamMatchDayTeam, AllFormations(), {}, {}, {}, {}, {}, {}, {}, {}, {}, {});
    // Follows Init, which puts the team's own names on the card; the other way round, Init would
    // overwrite the country's.
    ShowLineUp(cpu, manager.Data(), NationalKeys::SelectedTeam2);
    FillUser(user, manager, Tab::Squad);
    ShowTab(cpu, Tab::Squad);
}

void TeamManagementScreen::FillUser(TeamManagementWidget& widget, GameManager& manager, Tab tab) {
    // The handlers outlive this call, so they copy these two pointers and never refer to locals.
    // The manager and the widget must live as long as the handlers.
    GameManager* owner = &manager;
    TeamManagementWidget* card = &widget;
    // Every change refills the card and stays on the tab it was made on.
    auto refill = [owner, card](Tab shown) { FillUser(*card, *owner, shown); };
    auto tabHandler = [owner, card](Tab shown) {
        return [owner, card, shown] {
            owner->OnButtonClicked();
            FillUser(*card, *owner, shown);
        };
    };
    // Makes the handler for one direction: a positive step picks the next tactic, any other the
    // previous one. The refill stays the last statement, since it gives the card new handlers
    // while this one is still running.
    auto attack = [owner, refill](int step) {
        return [owner, refill, step] {
            owner->OnButtonClicked();
            TeamDto& team = *owner->UserTeamMatchDayTeam;
            step > 0 ? TeamManagement::NextAttackTactic(team) : TeamManagement::PreviousAttackTactic(team);
            refill(Tab::Tactics);
        };
    };
    auto defence = [owner, refill](int step) {
        return [owner, refill, step] {
            owner->OnButtonClicked();
            TeamDto& team = *owner->UserTeamMatchDayTeam;
            step > 0 ? TeamManagement::NextDefenceTactic(team) : TeamManagement::PreviousDefenceTactic(team);
            refill(Tab::Tactics);
        };
    };
    auto formation = [owner, card](const std::string& typeName) {
        owner->OnButtonClicked();
        TeamDto& team = *owner->UserTeamMatchDayTeam;
        // When the choice is refused, the card keeps showing the formation it had.
        if (!TeamManagement::ChooseFormation(team, typeName)) return;
        const FormationManager* formations = FormationManager::Instance();
        // Read back from the team rather than from typeName, so the card shows what the record now
        // holds.
        const Formation* chosen = formations ? formations->GetFormation(team.FormationType()) : nullptr;
        if (chosen && card->FormationManagementWidget())
            card->FormationManagementWidget()->Init(chosen->FormationName(), chosen->Icon());
    };
    // The tactic handlers go in as next attack, next defence, previous attack, previous defence.
    // attack(+1) and attack(-1) have the same type, so swapping them would still compile.
    widget.Init(*manager.UserTeamMatchDayTeam, AllFormations(), formation, tabHandler(Tab::Formation),
                tabHandler(Tab::Squad), tabHandler(Tab::Tactics), attack(+1), defence(+1), attack(-1), defence(-1), {},
                {});
    ShowLineUp(widget, manager.Data(), NationalKeys::SelectedTeam1);
    ShowTab(widget, tab);
}

// Each tab has one row, so exactly one row matches: Tab::Squad turns the squad toggle and panel on
// and the other two pairs off. A missing toggle or panel is skipped.
void TeamManagementScreen::ShowTab(TeamManagementWidget& widget, Tab tab) {
    const struct {
        engine::ui::Toggle* toggle;
        engine::GameObject* panel;
        Tab tab;
    } tabs[] = {
        {widget.TglFormation(), widget.FormationRoot(), Tab::Formation},
        {widget.TglSquad(), widget.SquadRoot(), Tab::Squad},
        {widget.TglTactics(), widget.TacticsRoot(), Tab::Tactics},
    };
    for (const auto& entry : tabs) {
        // Raising the event here could run a tab handler, which calls FillUser and so comes back
        // to this loop.
        if (entry.toggle) entry.toggle->SetIsOnWithoutNotify(entry.tab == tab);
        if (entry.panel) entry.panel->SetActive(entry.tab == tab);
    }
}

