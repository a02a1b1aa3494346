/*
 * Keeps a constant table of named screens, each with a function that puts the menus into that
 * state. Such a function goes through Show, directly or by way of Prepare, PreMatch, GameOn or
 * InPlay, to enable the main menus it needs. Where a screen has nested sub-menus, they are hidden,
 * and the wanted one is filled with sample data and shown. Toggles and sliders are set without
 * notifying, so filling a screen does not run their change handlers.
 */
#include "ui/ScreenGallery.h"

#include "common/EnumNames.h"
#include "game/data/Formation.h"
#include "game/data/FormationManager.h"
#include "ui/BackgroundMainMenu.h"
#include "ui/ExitMainMenu.h"
#include "ui/GameOnMainMenu.h"
#include "ui/GraphicsManager.h"
#include "ui/HalfTimeInfoMenu.h"
#include "ui/HomeMainMenu.h"
#include "ui/InitMainMenu.h"
#include "ui/MenuKey.h"
#include "ui/MenuManager.h"
#include "ui/MenuTexts.h"
#include "ui/PrepareForMatchMainMenu.h"
#include "ui/SettingsMainMenu.h"
#include "ui/Strings.h"
#include "ui/TeamManagementWidget.h"
#include "ui/UtilityMainMenu.h"

namespace ui {

namespace {

// Figures of the kind a match gives, for the half-time and full-time cards.
void SampleFigures(StatisticsTable& table) {
    // Each row is text key, away value, home value, and there are nine to match RowCount. The
    // figures agree with each other: possession adds up to 100%, and T2 has 2 of 3 shots on target
    // and 8 of 11 passes completed.
    const char* rows[][3] = {{"stats.possession", "45%", "55%"}, {"stats.shots", "3", "6"},
                             {"stats.shotsOnTarget", "2", "4"}, {"stats.passesTried", "11", "14"},
                             {"stats.passesCompleted", "8", "12"}, {"stats.tacklesWon", "9", "7"},
                             {"stats.corners", "0", "1"}, {"stats.throwIns", "1", "2"},
                             {"stats.goalKicks", "2", "1"}};
    table.SetSides("T2", "T1");
    for (std::size_t i = 0; i < std::size(rows); ++i) table.SetRow(i, Strings::Get(rows[i][0]), rows[i][1], rows[i][2]);
}

void Show(GraphicsManager& g, std::initializer_list<MenuKey> keys) {
    // This must come before the loop: afterwards it would switch off the menus just enabled.
    g.MenuManager()->DisableAllMenus();
    for (MenuKey key : keys) g.MenuManager()->EnableMenu(ToKey(key));
}

// Callers enable the Utility menu before this. The key is looked up in the strings table, so an
// unknown one shows as # and the key.
void Heading(GraphicsManager& g, const char* key, bool withContinue) {
    g.UtilityMainMenu()->Init(true, withContinue, Strings::Get(key), {}, {});
}

// The index wraps, so with a single team index 1 becomes 0 and both sides show the same team. The
// table must hold at least one team, and the entry picked must not be null, as it is dereferenced.
const TeamDto& Team(const GameData& data, std::size_t index) { return *data.teams.at(index % data.teams.size()); }

void FillTeamPanel(const SelectTeamInfo& info, const TeamDto& team) {
    info.TxtTeamName()->text = team.Name();
    info.imgTeamIcon->sprite = team.Icon();
    info.TxtTeamFormation()->text = std::string(EnumName(team.FormationType()));
    info.TxtTeamAttack()->text = std::string(EnumName(team.AttackType()));
    info.TxtTeamDefence()->text = std::string(EnumName(team.DefenceType()));
}

PrepareForMatchMainMenu& Prepare(GraphicsManager& g) {
    Show(g, {MenuKey::Background, MenuKey::PrepareForMatch, MenuKey::Utility});
    g.PrepareForMatchMainMenu()->DisableAllSubMenus();
    return *g.PrepareForMatchMainMenu();
}

// A pre-match screen needs two levels on: this menu, shown here, and the screen itself, which the
// caller shows. Hiding the screens first keeps an earlier one from staying up.
PreMatchSubMenu& PreMatch(GraphicsManager& g) {
    PreMatchSubMenu& preMatch = *Prepare(g).PreMatchSubMenu();
    preMatch.DisableAllSubMenus();
    preMatch.Show();
    return preMatch;
}

std::vector<Formation*> Formations() {
    const FormationManager* manager = FormationManager::Instance();
    return manager ? manager->Formations() : std::vector<Formation*>{};
}

enum class Tab { Formation, Squad, Tactics };

// Fills both widgets the same way, the computer's from team 1 and the user's from team 0, opens
// the same tab in each and then shows the menu.
void FillTeamManagement(PreMatchTeamManagementSubMenu& menu, const GameData& data, Tab tab = Tab::Squad) {
    for (auto [widget, team] : {std::pair{menu.CpuTeamManagementWidget(), &Team(data, 1)},
                                std::pair{menu.UserTeamManagementWidget(), &Team(data, 0)}}) {
        widget->DisableChildren();
        widget->Init(*team, Formations(), {}, {}, {}, {}, {}, {}, {}, {}, {}, {});
        const auto [toggle, panel] = tab == Tab::Formation ? std::pair{widget->TglFormation(), widget->FormationRoot()}
                                     : tab == Tab::Tactics ? std::pair{widget->TglTactics(), widget->TacticsRoot()}
                                                           : std::pair{widget->TglSquad(), widget->SquadRoot()};
        // The toggle is set without notifying, so the panel that belongs to it has to be switched
        // on by hand.
        toggle->SetIsOnWithoutNotify(true);
        panel->SetActive(true);
    }
    menu.Show();
}

GameOnMainMenu& GameOn(GraphicsManager& g, bool withBackground) {
    if (withBackground) Show(g, {MenuKey::Background, MenuKey::GameOn});
    else Show(g, {MenuKey::GameOn});
    g.GameOnMainMenu()->DisableChildren();
    return *g.GameOnMainMenu();
}

MatchInPlayMainMenu& InPlay(GraphicsManager& g) {
    MatchInPlayMainMenu& inPlay = *GameOn(g, false).MatchInPlayMainMenu();
    inPlay.DisableChildren();
    inPlay.Show();
    return inPlay;
}

// The array size must equal the number of entries: one too many does not compile, but one too few
// leaves a last entry with an empty name and a null show. The lambdas capture nothing, which is
// what lets them convert to the plain function pointer.
const std::array<GalleryScreen, 19> kScreens{{
    {"init", [](GraphicsManager& g, const GameData&) {
         Show(g, {MenuKey::Background, MenuKey::Init});
         g.InitMainMenu()->DisableAll();
         g.InitMainMenu()->EnableWaitForContinueInstructionSubMenu();
     }},
    {"home", [](GraphicsManager& g, const GameData&) { Show(g, {MenuKey::Background, MenuKey::Home}); }},
    {"settings", [](GraphicsManager& g, const GameData&) {
         Show(g, {MenuKey::Background, MenuKey::Settings, MenuKey::Utility});
         Heading(g, texts::kHeadingSettings, false);
         // One toggle of each group is set, five minutes and normal; these are sample values, not
         // read from saved settings.
         g.SettingsMainMenu()->btnHalfLengthFiveMins->SetIsOnWithoutNotify(true);
         g.SettingsMainMenu()->btnDifficultyNormal->SetIsOnWithoutNotify(true);
         g.SettingsMainMenu()->SliderMusicVolume()->SetValueWithoutNotify(0.7f);
         g.SettingsMainMenu()->SliderSoundVolume()->SetValueWithoutNotify(0.9f);
         g.SettingsMainMenu()->ToggleSounds()->SetIsOnWithoutNotify(true);
         g.SettingsMainMenu()->ToggleReplays()->SetIsOnWithoutNotify(true);
     }},
    {"selectTeams", [](GraphicsManager& g, const GameData& data) {
         SelectTeamsSubMenu& teams = *Prepare(g).SelectTeamSubMenu();
         Heading(g, texts::kHeadingSelectTeams, true);
         FillTeamPanel(teams.cpuControlledTeamInfo, Team(data, 1));
         FillTeamPanel(teams.userControlledTeamInfo, Team(data, 0));
         teams.Show();
     }},
    {"selectKits", [](GraphicsManager& g, const GameData& data) {
         SelectTeamsSubMenu& kits = *Prepare(g).SelectKitsSubMenu();
         Heading(g, texts::kHeadingSelectKits, true);
         // The kit index wraps like the team index: the computer's side takes kit 1, or kit 0 if
         // its team has a single kit.
         for (auto [info, team, kit] : {std::tuple{&kits.cpuControlledTeamInfo, &Team(data, 1), 1},
                                        std::tuple{&kits.userControlledTeamInfo, &Team(data, 0), 0}}) {
             FillTeamPanel(*info, *team);
             const KitDto& chosen = *team->Kits().at(static_cast<std::size_t>(kit) % team->Kits().size());
             // These lines follow FillTeamPanel because they replace what it wrote: the badge
             // becomes the kit icon and the formation text the kit's name.
             info->imgTeamIcon->sprite = chosen.ImgIcon();
             info->TxtTeamFormation()->text = chosen.Name();
         }
         kits.Show();
     }},
    {"matchInfo", [](GraphicsManager& g, const GameData& data) {
         PreMatchMatchInfoSubMenu& info = *PreMatch(g).PreMatchMatchInfoSubMenu();
         Heading(g, texts::kHeadingPreMatch, true);
         // A country saved in the preferences wins over the team passed here, so the names on this
         // screen can differ from those in the data.
         info.Init("5", "Normal", Team(data, 1), Team(data, 0));
         info.Show();
     }},
    {"matchSettings", [](GraphicsManager& g, const GameData&) {
         PreMatchMatchSettingsSubMenu& settings = *PreMatch(g).PreMatchMatchSettingsSubMenu();
         Heading(g, texts::kHeadingMatchSettings, false);
         // Second of easy, normal, hard and third of 3, 4, 5: normal and five minutes, as on the
         // match-info screen.
         settings.DifficultySettings().BtnSecond()->SetIsOnWithoutNotify(true);
         settings.HalfLengthSettings().BtnThird()->SetIsOnWithoutNotify(true);
         settings.Show();
     }},
    {"teamManagement", [](GraphicsManager& g, const GameData& data) {
         PreMatchTeamManagementSubMenu& menu = *PreMatch(g).PreMatchTeamManagementSubMenu();
         Heading(g, texts::kHeadingTeamManagement, false);
         FillTeamManagement(menu, data);
     }},
    {"formations", [](GraphicsManager& g, const GameData& data) {
         PreMatchTeamManagementSubMenu& menu = *PreMatch(g).PreMatchTeamManagementSubMenu();
         Heading(g, texts::kHeadingTeamManagement, false);
         FillTeamManagement(menu, data, Tab::Formation);
     }},
    {"tactics", [](GraphicsManager& g, const GameData& data) {
         PreMatchTeamManagementSubMenu& menu = *PreMatch(g).PreMatchTeamManagementSubMenu();
         Heading(g, texts::kHeadingTeamManagement, false);
         FillTeamManagement(menu, data, Tab::Tactics);
     }},
    {"exit", [](GraphicsManager& g, const GameData&) { Show(g, {MenuKey::Background, MenuKey::Exit}); }},
    {"matchLoading", [](GraphicsManager& g, const GameData&) {
         InitMenu& init = *GameOn(g, true).InitMenu();
         init.DisableChildren();
         init.LoadMenu()->Show();
         init.Show();
     }},
    {"inPlay", [](GraphicsManager& g, const GameData&) {
         MatchPlayMenu& play = *InPlay(g).MatchPlayMenu();
         play.Init(true, 2, 1, "T2", "T1", "37:12");
         play.Show();
     }},
    {"broadcast", [](GraphicsManager& g, const GameData&) {
         InfoMenu& info = *InPlay(g).InfoMenu();
         info.TxtInfo()->text = "GOAL!";
         info.Show();
     }},
    {"normalTimeOver", [](GraphicsManager& g, const GameData&) {
         NormalTimeOverMenu& menu = *InPlay(g).NormalTimeOverMenu();
         menu.TxtInfo()->text = "T2 1-1 T1";
         menu.Show();
     }},
    {"matchOver", [](GraphicsManager& g, const GameData&) {
         MatchOverMenu& menu = *InPlay(g).MatchOverMenu();
         // T2 comes first because it is the away side, which the figures below also put on the
         // left.
         menu.TextInfo()->text = "T2 1-2 T1";
         SampleFigures(menu.Statistics());
         menu.Show();
     }},
    {"halfTime", [](GraphicsManager& g, const GameData&) {
         HalfTimeMainMenu& half = *GameOn(g, false).HalfTimeMainMenu();
         half.DisableChildren();
         HalfTimeInfoMenu& info = *half.HalfTimeInfoMenu();
         info.TxtInfo()->text = "T2 0-1 T1";
         SampleFigures(info.Statistics());
         info.Show();
         half.Show();
     }},
    {"paused", [](GraphicsManager& g, const GameData&) {
         MatchPausedMenu& paused = *GameOn(g, false).MatchPausedMenu();
         paused.DisableChildren();
         paused.MatchPausedInfoMenu()->Show();
         paused.Show();
     }},
    {"halfTimeTeamManagement", [](GraphicsManager& g, const GameData& data) {
         HalfTimeMainMenu& half = *GameOn(g, false).HalfTimeMainMenu();
         // GameOn enabled just its own menu, so Utility is added here for the heading. Another
         // Show would hide the half-time menu again.
         g.MenuManager()->EnableMenu(ToKey(MenuKey::Utility));
         Heading(g, texts::kHeadingTeamManagement, false);
         half.DisableChildren();
         FillTeamManagement(*half.HalfTimeTeamManagementMenu(), data);
         half.Show();
     }},
}};

} // namespace

const std::array<GalleryScreen, 19>& GalleryScreens() { return kScreens; }

// Compares exactly, so halftime does not find halfTime. The pointer leads into the constant table,
// so the caller must not delete it.
const GalleryScreen* FindGalleryScreen(std::string_view name) {
    for (const GalleryScreen& screen : kScreens)
        if (screen.name == name) return &screen;
    return nullptr;
}

} // namespace ui
