/*
 * Drives the menus from the start screen up to the loading of a match, and checks the state
 * reached, the texts shown, the match-day data and the saved settings. A test builds a
 * FrontEndWorld on the fixture's temporary folder, brings it to the home screen and then presses
 * buttons or taps widgets, with frames run after each action so that the next check sees its
 * effect. Tests of saving build a second world on the same folder once the first is gone. The
 * button functions and state paths at the top are the vocabulary that the tables and the longer
 * walks share.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../data/TempFolder.h"
#include "FrontEndWorld.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/GameManager.h"
#include "game/data/DataManager.h"
#include "game/data/TeamDto.h"
#include "game/data/files/GameData.h"
#include "match/management/SoundManager.h"
#include "national/RosterTable.h"
#include "ui/ExitMainMenu.h"
#include "ui/GraphicsManager.h"
#include "ui/HomeMainMenu.h"
#include "ui/InitMainMenu.h"
#include "ui/PlayerItem002.h"
#include "ui/PrepareForMatchMainMenu.h"
#include "ui/SettingsMainMenu.h"
#include "ui/SquadManagementWidget.h"
#include "ui/TeamManagementWidget.h"
#include "ui/UtilityMainMenu.h"

namespace frontendtest {
namespace {

using ButtonOf = std::function<engine::ui::Button*(GraphicsManager&)>;

// These functions take the GraphicsManager as an argument so that a table can name a button before
// any world exists. The widget is looked up only when the press is due.
engine::ui::Button* KickOff(GraphicsManager& g) { return g.HomeMainMenu()->BtnKickOff(); }
engine::ui::Button* SettingsButton(GraphicsManager& g) { return g.HomeMainMenu()->BtnSettings(); }
engine::ui::Button* ExitButton(GraphicsManager& g) { return g.HomeMainMenu()->BtnExit(); }
// Back and Continue sit on a bar shared by several screens, so where they lead depends on the
// current state: the same Continue goes from teams to kits, then to pre-match, then to loading the
// match.
engine::ui::Button* Back(GraphicsManager& g) { return g.UtilityMainMenu()->BtnBack(); }
engine::ui::Button* Continue(GraphicsManager& g) { return g.UtilityMainMenu()->BtnContinue(); }
engine::ui::Button* Cancel(GraphicsManager& g) { return g.ExitMainMenu()->BtnCancelQuit(); }
PreMatchSubMenu& PreMatchMenu(GraphicsManager& g) { return *g.PrepareForMatchMainMenu()->PreMatchSubMenu(); }
engine::ui::Button* MatchSettings(GraphicsManager& g) {
    return PreMatchMenu(g).PreMatchMatchInfoSubMenu()->BtnMatchSettings();
}
engine::ui::Button* TeamManagement(GraphicsManager& g) {
    return PreMatchMenu(g).PreMatchMatchInfoSubMenu()->BtnTeamManagement();
}

// State paths list the nested states from the outermost to the innermost, one per line, and are
// compared as a whole. A renamed or inserted level therefore breaks these strings.
constexpr const char* kHome = "HomeMainState";
constexpr const char* kSelectTeams = "PrepareForMatchMainState\nSelectTeams";
constexpr const char* kSelectKits = "PrepareForMatchMainState\nSelectTeamsKits";
constexpr const char* kMatchInfo = "PrepareForMatchMainState\nPreMatch\nPreMatchMatchInfo";

class FrontEndFlowTest : public ::testing::Test {
protected:
    // As a fixture member the folder outlives the worlds made in a test body, so a world can still
    // use its files while it is torn down, and a second world can find what the first one saved.
    TempFolder folder;
};

TEST_F(FrontEndFlowTest, StartUpWaitsForATouchAndThenGoesHomeWithTheMusicOn) {
    FrontEndWorld world(folder.path());
    world.Start();
    EXPECT_EQ(world.StatePath(), "InitMainState\nWaitForContinueInstruction");
    // Idle frames alone must not move the state on; only the touch below may.
    world.Frames(5);
    EXPECT_EQ(world.StatePath(), "InitMainState\nWaitForContinueInstruction");
    world.Touch();
    EXPECT_EQ(world.StatePath(), kHome);
    EXPECT_TRUE(world.Graphics().HomeMainMenu()->gameObject().activeSelf());
    EXPECT_FALSE(world.Graphics().InitMainMenu()->gameObject().activeSelf());
    const auto [found, music] = SoundManager::Instance()->GetAudioSource(GameManager::FrontEndMusicSoundId);
    // The source is used on the next line, so the test has to stop here if the sound was not
    // found.
    ASSERT_TRUE(found);
    EXPECT_TRUE(music->isPlaying());
}

// One row of the transition table: the buttons to press in order and the full state path expected
// after the last one.
struct Walk {
    const char* name;
    std::vector<ButtonOf> presses; // from home
    const char* endsIn;
};

class FrontEndTransitionsTest : public FrontEndFlowTest, public ::testing::WithParamInterface<Walk> {};

TEST_P(FrontEndTransitionsTest, EachButtonLeadsWhereTheTableSays) {
    FrontEndWorld world(folder.path());
    world.StartAtHome();
    // The button is fetched anew before each press, after the previous press has run its frame.
    for (const ButtonOf& press : GetParam().presses) world.Press(press(world.Graphics()));
    EXPECT_EQ(world.StatePath(), GetParam().endsIn);
    // Every heading and text on the way is in the strings table.
    EXPECT_TRUE(world.warnings().empty()) << world.warnings().front();
}

TEST_F(FrontEndFlowTest, TheUtilityBarCarriesEachScreensHeading) {
    FrontEndWorld world(folder.path());
    world.StartAtHome();
    // The reference stays valid for the whole walk because the world lives to the end of the test.
    GraphicsManager& g = world.Graphics();
    const struct {
        ButtonOf press;
        // Null means that no heading is checked, as after the Back that returns to the home
        // screen.
        const char* heading;
    } steps[] = {{SettingsButton, "SETTINGS"}, {Back, nullptr},          {KickOff, "SELECT TEAMS"},
                 {Continue, "SELECT KITS"},    {Continue, "PRE-MATCH"},  {MatchSettings, "MATCH SETTINGS"},
                 {Back, "PRE-MATCH"},          {TeamManagement, "TEAM MANAGEMENT"}};
    // The steps form one continuous walk, so their order matters. PRE-MATCH comes up twice to show
    // that the heading is put back on returning from the match settings, not just set on the way
    // in.
    for (const auto& step : steps) {
        world.Press(step.press(g));
        if (step.heading) EXPECT_EQ(g.UtilityMainMenu()->TxtHeading()->text, step.heading);
    }
}

// The rows pair a way in with its way back, so a Back that skips a level shows up. The last
// function turns the row's name into part of the test's name, so names must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    FromHome, FrontEndTransitionsTest,
    ::testing::Values(Walk{"KickOff", {KickOff}, kSelectTeams},
                      Walk{"Settings", {SettingsButton}, "SettingsMainState"},
                      Walk{"SettingsBack", {SettingsButton, Back}, kHome},
                      Walk{"Exit", {ExitButton}, "ExitMainState"},
                      Walk{"ExitCancel", {ExitButton, Cancel}, kHome},
                      Walk{"TeamsBack", {KickOff, Back}, kHome},
                      Walk{"TeamsContinue", {KickOff, Continue}, kSelectKits},
                      Walk{"KitsBack", {KickOff, Continue, Back}, kSelectTeams},
                      Walk{"KitsContinue", {KickOff, Continue, Continue}, kMatchInfo},
                      Walk{"InfoBack", {KickOff, Continue, Continue, Back}, kSelectKits},
                      Walk{"InfoMatchSettings", {KickOff, Continue, Continue, MatchSettings},
                           "PrepareForMatchMainState\nPreMatch\nPreMatchMatchSettings"},
                      Walk{"MatchSettingsBack", {KickOff, Continue, Continue, MatchSettings, Back}, kMatchInfo},
                      Walk{"InfoTeamManagement", {KickOff, Continue, Continue, TeamManagement},
                           "PrepareForMatchMainState\nPreMatch\nPreMatchTeamManagement"},
                      Walk{"TeamManagementBack", {KickOff, Continue, Continue, TeamManagement, Back}, kMatchInfo},
                      Walk{"InfoContinue", {KickOff, Continue, Continue, Continue}, "GameOnMainState\nInitMainState\nLoadGameOnScene"}),
    [](const ::testing::TestParamInfo<Walk>& info) { return std::string(info.param.name); });

TEST_F(FrontEndFlowTest, ConfirmingTheExitQuitsAndSavesTheSoundAsTheSoundManagerHasIt) {
    FrontEndWorld world(folder.path());
    world.StartAtHome();
    // The values go straight into the SoundManager, past the settings screen and the stored
    // settings, so they can only reach the file if the exit reads them from there. The two volumes
    // differ so that a mix-up between them is caught.
    SoundManager::Instance()->Init(false, 0.25f, 0.5f);
    world.Press(ExitButton(world.Graphics()));
    world.Press(world.Graphics().ExitMainMenu()->BtnConfirmQuit());
    EXPECT_TRUE(engine::Platform::QuitRequested());
    const auto saved = DataManager::GetData<SettingsDto>(world.Manager().SettingsSaveFileName());
    // The checks below dereference the result, so a missing file has to end the test here.
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->SoundSettings()->IsSoundOn());
    EXPECT_FLOAT_EQ(saved->SoundSettings()->MusicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(saved->SoundSettings()->SfxVolume(), 0.5f);
}

// One case of stepping through the teams: which panel is used, the index it starts from, the
// direction, and the index expected afterwards.
struct Selection {
    const char* name;
    bool userPanel;
    int startIndex;
    bool next;
    int shows;
};

class TeamSelectionWrapTest : public FrontEndFlowTest, public ::testing::WithParamInterface<Selection> {};

// The table holds two teams (0 and 1).
TEST_P(TeamSelectionWrapTest, StepsRoundTheTeamTableBothWays) {
    // With two teams, next from 1 has to wrap to 0 and previous from 0 has to wrap to 1. For
    // UserNextFromLast the index starts at 1, Next is pressed, and both the index and the team
    // name must be those of team 0.
    const Selection& c = GetParam();
    FrontEndWorld world(folder.path());
    world.StartAtHome();
    world.Press(KickOff(world.Graphics()));
    GameManager& manager = world.Manager();
    // The expected indices in the table hold only for exactly two teams.
    ASSERT_EQ(manager.TeamsData.size(), 2u);
    // This is a reference to the manager's own field, so the line below sets the real selection
    // and the check after the press reads what the button made of it.
    int& index = c.userPanel ? manager.SelectedUserTeamId : manager.SelectedCpuTeamId;
    // The index is set with the screen already open, so the texts checked below have to be
    // refreshed by the press itself.
    index = c.startIndex;
    SelectTeamsSubMenu& menu = *world.Graphics().PrepareForMatchMainMenu()->SelectTeamSubMenu();
    const SelectTeamInfo& panel = c.userPanel ? menu.userControlledTeamInfo : menu.cpuControlledTeamInfo;
    world.Press(c.next ? panel.BtnSelectNextTeam() : panel.BtnSelectPrevTeam());
    EXPECT_EQ(index, c.shows);
    // The index and the label are checked separately, since a step could update one and leave the
    // other stale.
    EXPECT_EQ(panel.TxtTeamName()->text, manager.TeamsData[static_cast<std::size_t>(c.shows)]->Name());
    EXPECT_FALSE(panel.TxtTeamFormation()->text.empty());
    EXPECT_FALSE(panel.TxtTeamAttack()->text.empty());
}

INSTANTIATE_TEST_SUITE_P(Panels, TeamSelectionWrapTest,
                         ::testing::Values(Selection{"UserNextFromLast", true, 1, true, 0},
                                           Selection{"UserPreviousFromFirst", true, 0, false, 1},
                                           Selection{"CpuNextFromLast", false, 1, true, 0},
                                           Selection{"CpuPreviousFromFirst", false, 0, false, 1},
                                           Selection{"UserNext", true, 0, true, 1}),
                         [](const ::testing::TestParamInfo<Selection>& info) { return std::string(info.param.name); });

TEST_F(FrontEndFlowTest, TheMatchInfoScreenShowsEachSideItsOwnTeam) {
    FrontEndWorld world(folder.path(), Menus::Shipped);
    world.StartAtHome();
    GraphicsManager& g = world.Graphics();
    for (const ButtonOf& press : {ButtonOf(KickOff), ButtonOf(Continue), ButtonOf(Continue)}) world.Press(press(g));
    GameManager& manager = world.Manager();
    // If both sides had the same team, swapped panels would pass unnoticed.
    ASSERT_NE(manager.SelectedCpuTeamId, manager.SelectedUserTeamId);
    PreMatchMatchInfoSubMenu& info = *PreMatchMenu(g).PreMatchMatchInfoSubMenu();
    // Nothing was changed on the way, so these are the starting selections: team 0 for the user
    // and team 1 for the computer.
    EXPECT_EQ(info.CpuTeamInfo().TeamName()->text, manager.TeamsData[1]->Name());
    EXPECT_EQ(info.UserTeamInfo().TeamName()->text, manager.TeamsData[0]->Name());
}

TEST_F(FrontEndFlowTest, AKitIndexBeyondTheNewTeamsKitsGoesBackToTheFirstKit) {
    FrontEndWorld world(folder.path());
    world.StartAtHome();
    GameManager& manager = world.Manager();
    // Team 1 is left with exactly two kits, so its valid kit indices are 0 and 1. This has to
    // happen before the kits screen is opened.
    manager.TeamsData[1]->Kits().resize(2);
    manager.SelectedUserTeamKitId = 5; // chosen for a team with more kits
    // Index 1 is the last valid one for two kits. It must survive, which shows that only indices
    // out of range are reset.
    manager.SelectedCpuTeamKitId = 1;
    world.Press(KickOff(world.Graphics()));
    // The user changes to the team with two kits.
    world.Press(world.Graphics().PrepareForMatchMainMenu()->SelectTeamSubMenu()->userControlledTeamInfo.BtnSelectNextTeam());
    // The kit checks below are meaningful only if the user really has the two-kit team.
    ASSERT_EQ(manager.SelectedUserTeamId, 1);
    world.Press(Continue(world.Graphics()));
    // Index 5 is beyond the last kit, 1, so entering the kits screen falls back to 0.
    EXPECT_EQ(manager.SelectedUserTeamKitId, 0);
    EXPECT_EQ(manager.SelectedCpuTeamKitId, 1);
    const SelectTeamInfo& user = world.Graphics().PrepareForMatchMainMenu()->SelectKitsSubMenu()->userControlledTeamInfo;
    // The kits screen uses the same panel type as the team screen, and its team name label carries
    // the name of the kit here.
    EXPECT_EQ(user.TxtTeamName()->text, manager.TeamsData[1]->Kits()[0]->Name());
    // And round the two kits backwards.
    world.Press(user.BtnSelectPrevTeam());
    // Previous from kit 0 wraps to the last one, 1.
    EXPECT_EQ(manager.SelectedUserTeamKitId, 1);
}

TEST_F(FrontEndFlowTest, LeavingTheSettingsScreenWritesTheFileEvenWhenNothingChanged) {
    FrontEndWorld world(folder.path());
    world.StartAtHome();
    // The file must not exist yet, or its presence after leaving the screen would prove nothing.
    ASSERT_FALSE(std::filesystem::exists(world.SettingsPath()));
    world.Press(SettingsButton(world.Graphics()));
    world.Press(Back(world.Graphics()));
    ASSERT_TRUE(std::filesystem::exists(world.SettingsPath()));
    const auto saved = DataManager::GetData<SettingsDto>(world.Manager().SettingsSaveFileName());
    ASSERT_TRUE(saved);
    // The objects behind the pointers are compared, so the file has to carry the same values as
    // the settings in memory.
    EXPECT_EQ(*saved->MatchSettings(), *world.Manager().DefaultSettings()->MatchSettings());
    EXPECT_EQ(*saved->SoundSettings(), *world.Manager().DefaultSettings()->SoundSettings());
}

TEST_F(FrontEndFlowTest, HalfLengthFourAndHardAreThereAgainAfterARestart) {
    {
        // The inner block destroys this world before the next one is built. Both work on the same
        // global engine state, and the second has to get its settings from the folder, not from
        // memory.
        FrontEndWorld world(folder.path());
        world.StartAtHome();
        world.Press(SettingsButton(world.Graphics()));
        SettingsMainMenu& settings = *world.Graphics().SettingsMainMenu();
        world.SwitchOn(settings.btnHalfLengthFourMins);
        world.SwitchOn(settings.btnDifficultyHard);
        // Half lengths exclude one another: switching on four minutes must switch off the five
        // minutes set by default.
        EXPECT_FALSE(settings.btnHalfLengthFiveMins->isOn());
        // Leaving the screen is what writes the file; without this press the restart would find
        // the defaults.
        world.Press(Back(world.Graphics()));
    }
    FrontEndWorld again(folder.path());
    again.StartAtHome();
    again.Press(SettingsButton(again.Graphics()));
    SettingsMainMenu& settings = *again.Graphics().SettingsMainMenu();
    // Both the toggles and the settings behind them are checked, since a screen could show its
    // defaults over correctly loaded data.
    EXPECT_TRUE(settings.btnHalfLengthFourMins->isOn());
    EXPECT_FALSE(settings.btnHalfLengthFiveMins->isOn());
    EXPECT_TRUE(settings.btnDifficultyHard->isOn());
    EXPECT_FALSE(settings.btnDifficultyNormal->isOn());
    EXPECT_EQ(again.Manager().DefaultSettings()->MatchSettings()->HalfLength(), 4.0f);
    EXPECT_EQ(again.Manager().DefaultSettings()->MatchSettings()->MatchDifficulty(), MatchDifficultyEnum::Hard);
    EXPECT_TRUE(again.warnings().empty());
}

// The same, tapped and keyed through the input path on the shipped menus: Escape is the back key.
TEST_F(FrontEndFlowTest, SettingsTappedOnTheShippedMenusAreSavedOnTheBackKey) {
    {
        FrontEndWorld world(folder.path(), Menus::Shipped);
        world.Start();
        world.Touch();
        world.Tap("home/settings");
        // The taps below look for widgets of this screen, so there is no point in going on from
        // another one.
        ASSERT_EQ(world.StatePath(), "SettingsMainState");
        // The second half length is four minutes and the third difficulty is hard, as the toggles
        // checked after the restart show.
        world.Tap("settings/halfLength/second");
        world.Tap("settings/difficulty/third");
        // The key has to do what the Back button does, saving included; no button is pressed on
        // this path.
        world.PressKey(engine::KeyCode::Escape);
        EXPECT_EQ(world.StatePath(), kHome);
    }
    FrontEndWorld again(folder.path(), Menus::Shipped);
    again.Start();
    again.Touch();
    again.Tap("home/settings");
    SettingsMainMenu& settings = *again.Graphics().SettingsMainMenu();
    EXPECT_TRUE(settings.btnHalfLengthFourMins->isOn());
    EXPECT_TRUE(settings.btnDifficultyHard->isOn());
    EXPECT_TRUE(again.warnings().empty()) << again.warnings().front();
}

TEST_F(FrontEndFlowTest, TheFourMinuteToggleShowsOnTheInfoScreenAndAgainOnReturning) {
    FrontEndWorld world(folder.path());
    world.StartAtHome();
    GraphicsManager& g = world.Graphics();
    for (const ButtonOf& press : {ButtonOf(KickOff), ButtonOf(Continue), ButtonOf(Continue), ButtonOf(MatchSettings)})
        world.Press(press(g));
    // The reference is kept while the screen is left and entered again, so the later checks look
    // at the same widgets.
    PreMatchMatchSettingsSubMenu& settings = *PreMatchMenu(g).PreMatchMatchSettingsSubMenu();
    // The second option is four minutes and the third is the default of five.
    world.SwitchOn(settings.HalfLengthSettings().BtnSecond());
    world.Press(Back(g));
    EXPECT_EQ(PreMatchMenu(g).PreMatchMatchInfoSubMenu()->TxtHalfLength()->text, "4mins");
    // Coming back has to show the match day's four minutes; reloading the stored settings would
    // switch the third option on again.
    world.Press(MatchSettings(g));
    EXPECT_TRUE(settings.HalfLengthSettings().BtnSecond()->isOn());
    EXPECT_FALSE(settings.HalfLengthSettings().BtnThird()->isOn());
    // The stored settings are not the match day's.
    EXPECT_EQ(world.Manager().DefaultSettings()->MatchSettings()->HalfLength(), 5.0f);
}

// Two kinds of edit are made before going back to the kits. The half length belongs to the
// match-day settings, which are taken anew from the stored ones on entry, while the tactic has to
// last because it also reaches the team in the table.
TEST_F(FrontEndFlowTest, ReEnteringPreMatchTakesFreshSettingsButKeepsTeamManagementEdits) {
    FrontEndWorld world(folder.path());
    world.StartAtHome();
    GraphicsManager& g = world.Graphics();
    GameManager& manager = world.Manager();
    for (const ButtonOf& press : {ButtonOf(KickOff), ButtonOf(Continue), ButtonOf(Continue), ButtonOf(MatchSettings)})
        world.Press(press(g));
    // The first option is three minutes, which differs from the default of five, so the reset at
    // the end is visible.
    world.SwitchOn(PreMatchMenu(g).PreMatchMatchSettingsSubMenu()->HalfLengthSettings().BtnFirst());
    world.Press(Back(g));
    // This confirms that the edit took effect; otherwise finding 5 later would not prove a reset.
    ASSERT_EQ(manager.MatchDayMatchSettings->HalfLength(), 3.0f);

    world.Press(TeamManagement(g));
    TeamManagementWidget& user = *PreMatchMenu(g).PreMatchTeamManagementSubMenu()->UserTeamManagementWidget();
    const AttackTypeEnum before = manager.UserTeamMatchDayTeam->AttackType();
    world.Press(user.TacticsManagementWidget()->AttackTacticSetting()->BtnNextButton());
    const AttackTypeEnum edited = manager.UserTeamMatchDayTeam->AttackType();
    // If the button left the tactic as it was, the checks at the end would pass without any edit
    // having been kept.
    ASSERT_NE(edited, before);
    world.Press(Back(g));

    world.Press(Back(g));     // to the kits
    world.Press(Continue(g)); // pre-match again
    // The three minutes are gone and the stored five are back, in the data and in the text on the
    // screen.
    EXPECT_EQ(manager.MatchDayMatchSettings->HalfLength(), 5.0f);
    EXPECT_EQ(PreMatchMenu(g).PreMatchMatchInfoSubMenu()->TxtHalfLength()->text, "5mins");
    EXPECT_EQ(manager.UserTeamMatchDayTeam->AttackType(), edited);
    EXPECT_EQ(manager.TeamsData[static_cast<std::size_t>(manager.SelectedUserTeamId)]->AttackType(), edited);
}

TEST_F(FrontEndFlowTest, TeamManagementPicksAFormationByNameOnTheUsersTeamOnly) {
    FrontEndWorld world(folder.path());
    world.StartAtHome();
    GraphicsManager& g = world.Graphics();
    GameManager& manager = world.Manager();
    for (const ButtonOf& press : {ButtonOf(KickOff), ButtonOf(Continue), ButtonOf(Continue), ButtonOf(TeamManagement)})
        world.Press(press(g));
    PreMatchTeamManagementSubMenu& screen = *PreMatchMenu(g).PreMatchTeamManagementSubMenu();
    TeamManagementWidget& user = *screen.UserTeamManagementWidget();
    // The screen opens on the squad, with the formations hidden.
    EXPECT_TRUE(user.SquadRoot()->activeSelf());
    EXPECT_FALSE(user.FormationRoot()->activeSelf());
    // The value is noted before the change so that a leak to the other side can be seen.
    const FormationTypeEnum cpuBefore = manager.CpuTeamMatchDayTeam->FormationType();
    auto items = user.FormationManagementWidget()->Items();
    // With one formation in use, at least two items are needed for there to be another to choose.
    ASSERT_GE(items.size(), 2u);
    FormationItem001* other = nullptr;
    // This ends with the last item that is not switched on, so choosing it is sure to be a change.
    for (FormationItem001* item : items)
        if (!item->ItemToggle()->isOn()) other = item;
    ASSERT_NE(other, nullptr);
    world.SwitchOn(other->ItemToggle());
    // The item's label is the name of the enum value, which ties the choice to its text and not to
    // its position in the list.
    EXPECT_EQ(std::string(EnumName(manager.UserTeamMatchDayTeam->FormationType())), other->FormationId()->text);
    EXPECT_EQ(manager.CpuTeamMatchDayTeam->FormationType(), cpuBefore);
}

TEST_F(FrontEndFlowTest, TeamManagementListsAChosenCountrysElevenUnderItsRosterNames) {
    FrontEndWorld world(folder.path(), Menus::Shipped);
    world.Start();
    // A home country with a roster, a visitor without one.
    engine::PlayerPrefs::SetString("selectedTeam1", "England");
    // The choices are written after the start but before the touch that leads home, so they are in
    // place before the match screens open. The world has pointed PlayerPrefs at the test folder,
    // so the real preferences are not touched.
    engine::PlayerPrefs::SetString("selectedTeam2", "Chad");
    world.Touch();
    for (const char* button : {"home/kickOff", "utility/continue", "utility/continue", "prepare/preMatch/info/teamManagement"})
        world.Tap(button);
    PreMatchTeamManagementSubMenu& screen = *PreMatchMenu(world.Graphics()).PreMatchTeamManagementSubMenu();
    const auto user = screen.UserTeamManagementWidget()->SquadManagementWidget()->FirstElevenItems();
    const auto cpu = screen.CpuTeamManagementWidget()->SquadManagementWidget()->FirstElevenItems();
    // The loop and the checks below index both lists, so their sizes have to be certain first.
    ASSERT_EQ(user.size(), 11u);
    ASSERT_EQ(cpu.size(), 11u);
    const national::RosterTable& rosters = *world.Manager().Data().rosters;
    // The roster is asked by line-up place written as text, from "0" to "10", in the same order as
    // the items on the screen.
    for (std::size_t i = 0; i < user.size(); ++i)
        EXPECT_EQ(user[i]->Name()->text, rosters.LineUpName("England", std::to_string(i))) << i;
    // Chad has no roster: the computer's side keeps the team's own names.
    EXPECT_EQ(cpu[1]->Name()->text.find("Chad"), std::string::npos);
    // The home roster must not spill over to the visitors at the same place either.
    EXPECT_NE(cpu[1]->Name()->text, rosters.LineUpName("England", "1"));
}

} // namespace
} // namespace frontendtest
