/*
 * Checks what the menus' own operations leave on screen: texts set by Init, buttons shown or
 * hidden, and sub-menus cleared by DisableChildren. Most tests take a menu from the harness's
 * graphics object, call the operation and read the widgets back. The last test instead asks the
 * strings table for the heading and match-day keys.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/MenuHarness.h"
#include "ui/GameOnMainMenu.h"
#include "ui/GraphicsManager.h"
#include "ui/MenuKey.h"
#include "ui/MenuManager.h"
#include "ui/MenuTexts.h"
#include "ui/Strings.h"
#include "ui/PrepareForMatchMainMenu.h"
#include "ui/UtilityMainMenu.h"

namespace {

class MenuOperationsTest : public ::testing::Test {
protected:
    menutest::MenuHarness harness;
    GraphicsManager& graphics() { return harness.Graphics(); }
};

TEST_F(MenuOperationsTest, InitialisingTheUtilityBarTwiceKeepsOnlyTheSecondHandlers) {
    std::vector<const char*> calls;
    UtilityMainMenu& bar = *graphics().UtilityMainMenu();
    // Both sets of handlers write to the same list, so a handler left over from this first call
    // would show up in it.
    bar.Init(true, true, "Select Teams", [&] { calls.push_back("first back"); }, [&] { calls.push_back("first on"); });
    bar.Init(true, false, "Settings", [&] { calls.push_back("second back"); }, {});
    bar.BtnBack()->onClick.Invoke();
    // Invoke runs the listeners directly, even though this button is now hidden. Nothing is
    // recorded, which shows that the second Init dropped the first handler although it brought
    // only an empty one in its place.
    bar.BtnContinue()->onClick.Invoke();
    EXPECT_EQ(calls, (std::vector<const char*>{"second back"}));
    EXPECT_EQ(bar.TxtHeading()->text, "SETTINGS");
    EXPECT_TRUE(bar.BtnBack()->gameObject().activeSelf());
    EXPECT_FALSE(bar.BtnContinue()->gameObject().activeSelf());
}

TEST_F(MenuOperationsTest, TheUtilityHeadingIsUpperCase) {
    graphics().UtilityMainMenu()->Init(false, true, "Select Teams", {}, {});
    EXPECT_EQ(graphics().UtilityMainMenu()->TxtHeading()->text, "SELECT TEAMS");
    EXPECT_FALSE(graphics().UtilityMainMenu()->BtnBack()->gameObject().activeSelf());
}

TEST_F(MenuOperationsTest, TheScoreReadsHomeFirstAndTheRadarFollowsItsFlag) {
    MatchPlayMenu& play = *graphics().GameOnMainMenu()->MatchInPlayMainMenu()->MatchPlayMenu();
    // The numbers go in the opposite order to the text: 2 then 1 is shown as 1-2. Swapping the
    // arguments at a call would therefore swap the score on screen.
    play.Init(true, 2, 1, "T2", "T1", "12:34");
    EXPECT_EQ(play.TxtScores()->text, "1-2");
    EXPECT_EQ(play.TxtTime()->text, "12:34");
    EXPECT_TRUE(play.RadarRoot()->activeSelf());
    play.Init(false, 0, 3, "T2", "T1", "00:00");
    EXPECT_EQ(play.TxtScores()->text, "3-0");
    EXPECT_FALSE(play.RadarRoot()->activeSelf());
}

TEST_F(MenuOperationsTest, TheMatchInfoShowsTheHalfLengthInMinutesAndBothTeams) {
    PreMatchMatchInfoSubMenu& info =
        *graphics().PrepareForMatchMainMenu()->PreMatchSubMenu()->PreMatchMatchInfoSubMenu();
    // The computer's team is entry 1 and the user's is entry 0, and Init takes them in that order.
    // The name checks below would fail if the two cards were exchanged.
    const TeamDto& cpu = *harness.Data().teams[1];
    const TeamDto& user = *harness.Data().teams[0];
    info.Init("4", "Hard", cpu, user);
    EXPECT_EQ(info.TxtHalfLength()->text, "4mins");
    EXPECT_EQ(info.TxtMatchDifficulty()->text, "Hard");
    EXPECT_EQ(info.CpuTeamInfo().TeamName()->text, cpu.Name());
    EXPECT_EQ(info.UserTeamInfo().TeamName()->text, user.Name());
    EXPECT_EQ(info.UserTeamInfo().Icon()->sprite, user.Icon());
}

TEST_F(MenuOperationsTest, ClearingTheInPlayMenuHidesItsPanelsAndShowsTheStrip) {
    MatchInPlayMainMenu& inPlay = *graphics().GameOnMainMenu()->MatchInPlayMainMenu();
    // The panels are shown first, so that finding them hidden later proves the call did it. Naming
    // BSubMenu* as the list's type brings pointers to different menus to one base type.
    for (BSubMenu* panel : std::initializer_list<BSubMenu*>{inPlay.InfoMenu(), inPlay.MatchOverMenu(),
                                                           inPlay.MatchPlayMenu(), inPlay.NormalTimeOverMenu()})
        panel->Show();
    // The strip starts in the opposite state to the panels, because DisableChildren has to switch
    // it on while it hides them.
    inPlay.go1->SetActive(false);
    inPlay.DisableChildren();
    for (BSubMenu* panel : std::initializer_list<BSubMenu*>{inPlay.InfoMenu(), inPlay.MatchOverMenu(),
                                                           inPlay.MatchPlayMenu(), inPlay.NormalTimeOverMenu()})
        EXPECT_FALSE(panel->IsShown());
    EXPECT_TRUE(inPlay.go1->activeSelf());
}

TEST_F(MenuOperationsTest, ClearingTheGameOnMenusHidesEverySubMenu) {
    GameOnMainMenu& gameOn = *graphics().GameOnMainMenu();
    const std::vector<BSubMenu*> all{gameOn.HalfTimeMainMenu(), gameOn.InitMenu(), gameOn.MatchInPlayMainMenu(),
                                     gameOn.MatchPausedMenu()};
    for (BSubMenu* menu : all) menu->Show();
    gameOn.DisableChildren();
    for (BSubMenu* menu : all) EXPECT_FALSE(menu->IsShown());
    // The paused menu clears its own two sub-menus through its own DisableChildren, so this level
    // is set up and checked separately.
    gameOn.MatchPausedMenu()->MatchPausedInfoMenu()->Show();
    gameOn.MatchPausedMenu()->TeamManagementMenu()->Show();
    gameOn.MatchPausedMenu()->DisableChildren();
    EXPECT_FALSE(gameOn.MatchPausedMenu()->MatchPausedInfoMenu()->IsShown());
    EXPECT_FALSE(gameOn.MatchPausedMenu()->TeamManagementMenu()->IsShown());
}

} // namespace

namespace {

TEST(MenuTextsTest, EveryKeyTheStatesHandInIsInTheStringsTable) {
    menutest::MenuHarness harness; // loads the shipped strings
    for (const char* key : {ui::texts::kHeadingSettings, ui::texts::kHeadingSelectTeams, ui::texts::kHeadingSelectKits,
                            ui::texts::kHeadingPreMatch, ui::texts::kHeadingMatchSettings,
                            ui::texts::kHeadingTeamManagement, ui::texts::kMatchDayPaused, ui::texts::kMatchDayHalfTime,
                            ui::texts::kMatchDayFullTime, ui::texts::kMatchDayNormalTimeOver,
                            ui::texts::kMatchDayExtraTime})
        EXPECT_TRUE(ui::Strings::Has(key)) << key;
    // Has only tells that a key exists; this checks that a key also leads to the right words.
    EXPECT_EQ(ui::Strings::Get(ui::texts::kHeadingSelectTeams), "Select Teams");
}

} // namespace
