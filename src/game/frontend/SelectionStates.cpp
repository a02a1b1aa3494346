/*
 * Lets the player choose both teams and then both kits. The chosen indices live on the game
 * manager, not in the states, so they survive moving between screens, and PreMatch picks its teams
 * by them. Both states follow one path: a button calls Select with a step of -1 or +1, StepIndex
 * wraps the index, and the panel is redrawn from the result. Enter goes the same way with step 0,
 * which checks the stored index and draws it.
 */
#include "game/frontend/SelectionStates.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fsm/IFSM.h"
#include "game/GameManager.h"
#include "game/data/FormationManager.h"
#include "game/frontend/FrontEnd.h"
#include "ui/MenuTexts.h"
#include "game/frontend/HomeMainState.h"
#include "game/frontend/PreMatch.h"
#include "ui/GraphicsManager.h"
#include "ui/PrepareForMatchMainMenu.h"

namespace frontend {
namespace {

// Both screens use the same sub-menu type, which lets the two states share the panel helpers
// below.
SelectTeamsSubMenu& TeamMenu() { return *Graphics().PrepareForMatchMainMenu()->SelectTeamSubMenu(); }
SelectTeamsSubMenu& KitMenu() { return *Graphics().PrepareForMatchMainMenu()->SelectKitsSubMenu(); }

void SetText(engine::ui::Text* text, const std::string& value) {
    if (text) text->text = value;
}

// The team stores its formation and tactics as types, so their names are looked up here. A lookup
// that finds nothing blanks its label; otherwise the text of the team shown before would stay.
void ShowTeam(const GameManager& manager, const SelectTeamInfo& panel, const TeamDto& team) {
    if (panel.imgTeamIcon) panel.imgTeamIcon->sprite = team.Icon();
    SetText(panel.TxtTeamName(), team.Name());
    const FormationManager* formations = FormationManager::Instance();
    const Formation* formation = formations ? formations->GetFormation(team.FormationType()) : nullptr;
    SetText(panel.TxtTeamFormation(), formation ? formation->FormationName() : std::string());
    const auto attack = manager.GetTeamAttackTactic(team.AttackType());
    const auto defence = manager.GetTeamDefenceTactic(team.DefenceType());
    SetText(panel.TxtTeamAttack(), attack ? attack->Name() : std::string());
    SetText(panel.TxtTeamDefence(), defence ? defence->Name() : std::string());
}

// The kit screen reuses the team panel's labels: the name label takes the kit's name and the
// formation label takes the team's name.
void ShowKit(const SelectTeamInfo& panel, const TeamDto& team, int kitIndex) {
    // No index is valid in an empty list, so a team without kits leaves the panel as it was.
    if (team.Kits().empty()) return;
    const KitDto& kit = *team.Kits()[static_cast<std::size_t>(kitIndex)];
    if (panel.imgTeamIcon) panel.imgTeamIcon->sprite = kit.ImgIcon();
    SetText(panel.TxtTeamName(), kit.Name());
    SetText(panel.TxtTeamFormation(), team.Name());
}

int TeamCount(const GameManager& manager) { return static_cast<int>(manager.TeamsData.size()); }

const TeamDto& TeamAt(const GameManager& manager, int index) { return *manager.TeamsData.at(static_cast<std::size_t>(index)); }

// Wires a panel's previous and next buttons to `select` with steps -1 and +1.
template <typename Select>
void WireSteps(GameManager& manager, const SelectTeamInfo& panel, Select select) {
    // Each button's handler keeps its own copy of select. The callers' versions capture the state
    // itself, so the state must live as long as the handlers do.
    OnClick(manager, panel.BtnSelectPrevTeam(), [select] { select(-1); });
    OnClick(manager, panel.BtnSelectNextTeam(), [select] { select(+1); });
}

} // namespace

void SelectTeams::Initialize() {
    BState::Initialize();
    GameManager& manager = ManagerOf(*this);
    WireSteps(manager, TeamMenu().cpuControlledTeamInfo, [this](int step) { SelectCpuTeam(step); });
    WireSteps(manager, TeamMenu().userControlledTeamInfo, [this](int step) { SelectUserTeam(step); });
}

void SelectTeams::Enter() {
    BState::Enter();
    GameManager& manager = ManagerOf(*this);
    IFSM* top = SuperMachine();
    IFSM* prepare = Machine();
    manager.InitializeUtilityMenu(
        true, true, Heading(ui::texts::kHeadingSelectTeams),
        [owner = &manager, top] {
            owner->OnButtonClicked();
            top->ChangeState<HomeMainState>();
        },
        [owner = &manager, prepare] {
            owner->OnButtonClicked();
            prepare->ChangeState<SelectTeamsKits>();
        });
    // Redrawn on every entry, since team management may have changed a team's formation or tactics
    // since the last visit.
    SelectCpuTeam(0);
    SelectUserTeam(0);
    TeamMenu().Show();
}

void SelectTeams::Exit() {
    BState::Exit();
    TeamMenu().Hide();
}

void SelectTeams::SelectCpuTeam(int step) { Select(&GameManager::SelectedCpuTeamId, &SelectTeamsSubMenu::cpuControlledTeamInfo, step); }
void SelectTeams::SelectUserTeam(int step) {
    Select(&GameManager::SelectedUserTeamId, &SelectTeamsSubMenu::userControlledTeamInfo, step);
}

// The member pointers pick the side: one names the index on the manager, the other the panel on
// the menu. Because index is a reference, the stepped value is stored straight back. With four
// teams, 3 and step +1 gives 0, and 0 with step -1 gives 3.
void SelectTeams::Select(int GameManager::*teamId, SelectTeamInfo SelectTeamsSubMenu::*panel, int step) {
    GameManager& manager = ManagerOf(*this);
    int& index = manager.*teamId;
    index = StepIndex(index, step, TeamCount(manager));
    // TeamAt throws on an empty table, hence the check before drawing.
    if (TeamCount(manager) > 0) ShowTeam(manager, TeamMenu().*panel, TeamAt(manager, index));
}

void SelectTeamsKits::Initialize() {
    BState::Initialize();
    GameManager& manager = ManagerOf(*this);
    WireSteps(manager, KitMenu().cpuControlledTeamInfo, [this](int step) { SelectCpuKit(step); });
    WireSteps(manager, KitMenu().userControlledTeamInfo, [this](int step) { SelectUserKit(step); });
}

void SelectTeamsKits::Enter() {
    BState::Enter();
    GameManager& manager = ManagerOf(*this);
    IFSM* prepare = Machine();
    manager.InitializeUtilityMenu(
        true, true, Heading(ui::texts::kHeadingSelectKits),
        [owner = &manager, prepare] {
            owner->OnButtonClicked();
            prepare->ChangeState<SelectTeams>();
        },
        [owner = &manager, prepare] {
            owner->OnButtonClicked();
            prepare->ChangeState<PreMatch>();
        });
    // The team may have changed since the kit was picked. Step 0 turns a stored kit index of 2
    // into 0 when the new team has only two kits, before ShowKit uses it unchecked.
    SelectCpuKit(0);
    SelectUserKit(0);
    KitMenu().Show();
}

void SelectTeamsKits::Exit() {
    BState::Exit();
    KitMenu().Hide();
}

void SelectTeamsKits::SelectCpuKit(int step) {
    Select(&GameManager::SelectedCpuTeamId, &GameManager::SelectedCpuTeamKitId, &SelectTeamsSubMenu::cpuControlledTeamInfo,
           step);
}
void SelectTeamsKits::SelectUserKit(int step) {
    Select(&GameManager::SelectedUserTeamId, &GameManager::SelectedUserTeamKitId,
           &SelectTeamsSubMenu::userControlledTeamInfo, step);
}

// Each panel steps round its own team's kits.
void SelectTeamsKits::Select(int GameManager::*teamId, int GameManager::*kitId, SelectTeamInfo SelectTeamsSubMenu::*panel,
                             int step) {
    GameManager& manager = ManagerOf(*this);
    if (TeamCount(manager) == 0) return;
    // The team index was brought into range by SelectTeams, which comes before this screen; here
    // it is only read, and only the kit index moves.
    const TeamDto& team = TeamAt(manager, manager.*teamId);
    int& index = manager.*kitId;
    index = StepIndex(index, step, static_cast<int>(team.Kits().size()));
    ShowKit(KitMenu().*panel, team, index);
}

} // namespace frontend
