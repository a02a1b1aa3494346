/*
 * Plays whole match days through the headless front end and checks the state path, the menus
 * shown, the time scale and the match object as it goes. The fixture's helpers walk a fresh world
 * from the home screen to the waiting match or to half time, and the tests carry on from there by
 * pressing buttons and running frames. Waits are bounded frame counts, so a flow that gets stuck
 * ends in a failed comparison and not in a hang. MatchManager is reached through Instance(), which
 * gives another object after a restart and null once the match is left.
 */
#include <gtest/gtest.h>

#include <string>

#include "../data/TempFolder.h"
#include "FrontEndWorld.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "game/GameManagerFSM.h"
#include "game/data/InGameTeamDto.h"
#include "game/data/Formation.h"
#include "game/data/TeamDto.h"
#include "match/entities/Team.h"
#include "match/management/MatchManager.h"
#include "match/management/SoundManager.h"
#include "ui/GameOnMainMenu.h"
#include "ui/GraphicsManager.h"
#include "ui/HalfTimeInfoMenu.h"
#include "ui/HalfTimeMainMenu.h"
#include "ui/HomeMainMenu.h"
#include "ui/MatchInPlayMainMenu.h"
#include "ui/MatchOverMenu.h"
#include "ui/MatchPausedInfoMenu.h"
#include "ui/NormalTimeOverMenu.h"
#include "ui/MatchPausedMenu.h"
#include "ui/MatchPlayMenu.h"
#include "ui/PrepareForMatchMainMenu.h"
#include "ui/UtilityMainMenu.h"

namespace frontendtest {
namespace {

// State names from the top-level state down to the leaf, joined with newlines. PlayUntil and the
// assertions compare the whole string, so a renamed or added state on the way down has to be
// changed here too.
constexpr const char* kWaitingForTouch = "GameOnMainState\nInitMainState\nWaitForContinueToMatchOnInstruction";
constexpr const char* kInPlay = "GameOnMainState\nMatchInPlayMainState";
constexpr const char* kHalfTime = "GameOnMainState\nHalfTimeState\nShowHalfTimeMenuState";

class MatchDayFlowTest : public ::testing::Test {
protected:
    // Home, kick-off, teams, kits, the match-info screen's continue; frames until the match waits.
    // A half length (minutes) other than 0 is set first.
    void ToTheMatch(FrontEndWorld& world, float halfLength = 0.0f) {
        world.StartAtHome();
        // Start-up has to come first, because the settings are reached through the world's
        // manager. A half length of 0 or less leaves them as they were loaded.
        if (halfLength > 0.0f) world.Manager().DefaultSettings()->MatchSettings()->SetHalfLength(halfLength);
        GraphicsManager& g = world.Graphics();
        world.Press(g.HomeMainMenu()->BtnKickOff());
        // One shared continue button serves all three screens. Press runs a frame after the click,
        // which lets the next screen come up before the button is pressed again.
        for (int i = 0; i < 3; ++i) world.Press(g.UtilityMainMenu()->BtnContinue());
        PlayUntil(world, kWaitingForTouch, 120);
        // A fatal assertion in a helper returns from the helper only; the calling test still runs
        // its next line.
        ASSERT_EQ(world.StatePath(), kWaitingForTouch);
    }

    // Three-minute halves, kick-off, the touch, and play until the half-time menu.
    void ToHalfTime(FrontEndWorld& world) {
        ToTheMatch(world, 3.0f);
        world.Touch();
        // The limit is 14400 frames, four minutes at 60 frames a second, which leaves room beyond
        // the three-minute half.
        PlayUntil(world, kHalfTime, 60 * 60 * 4);
    }

    // Compares before each frame, so no frame runs when the path is already there. It gives up
    // without a failure when the frames run out; the caller has to check the path afterwards.
    void PlayUntil(FrontEndWorld& world, const std::string& path, int frames = 600) {
        for (int frame = 0; frame < frames && world.StatePath() != path; ++frame) world.Frames(1);
    }

    // Google Test makes a new fixture object for each test, so settings and preferences never
    // carry over from one to the next. As a member it also outlives the worlds, which are locals
    // of the test bodies.
    TempFolder folder;
};

TEST_F(MatchDayFlowTest, KickOffLoadsTheMatchWithTheChosenTeamsAndATouchStartsPlay) {
    FrontEndWorld world(folder.path());
    ToTheMatch(world);
    GameManager& manager = world.Manager();
    MatchManager* match = MatchManager::Instance();
    ASSERT_NE(match, nullptr);
    // The selected team ids are used directly as indexes into TeamsData. The user's team plays at
    // home and the CPU's away.
    EXPECT_EQ(match->HomeTeamData->Name(), manager.TeamsData[static_cast<std::size_t>(manager.SelectedUserTeamId)]->Name());
    EXPECT_EQ(match->AwayTeamData->Name(), manager.TeamsData[static_cast<std::size_t>(manager.SelectedCpuTeamId)]->Name());
    EXPECT_EQ(engine::PlayerPrefs::GetString("skor1"), "0 - 0");
    // The front end's objects came through the load; the match scene's own sound manager gave way.
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<SoundManager>().size(), 1u);
    EXPECT_EQ(SoundManager::Instance()->gameObject().name, "GameManager");

    world.Touch();
    PlayUntil(world, kInPlay, 60);
    EXPECT_EQ(world.StatePath(), kInPlay);
    MatchInPlayMainMenu& inPlay = *world.Graphics().GameOnMainMenu()->MatchInPlayMainMenu();
    EXPECT_TRUE(inPlay.IsShown());
    EXPECT_TRUE(inPlay.MatchPlayMenu()->IsShown());
    const auto [found, music] = SoundManager::Instance()->GetAudioSource(GameManager::FrontEndMusicSoundId);
    ASSERT_TRUE(found);
}

TEST_F(MatchDayFlowTest, PausingTwiceReturnsToPlayEachTimeAndQuitGoesHome) {
    FrontEndWorld world(folder.path());
    ToTheMatch(world);
    world.Touch();
    PlayUntil(world, kInPlay, 60);
    ASSERT_EQ(world.StatePath(), kInPlay);
    MatchInPlayMainMenu& inPlay = *world.Graphics().GameOnMainMenu()->MatchInPlayMainMenu();
    MatchPausedInfoMenu& paused = *world.Graphics().GameOnMainMenu()->MatchPausedMenu()->MatchPausedInfoMenu();
    // The second round catches anything that the first pause or resume leaves behind.
    for (int round = 0; round < 2; ++round) {
        // Play has to be on (not a broadcast) for the pause to take.
        world.Frames(300);
        world.Press(inPlay.MatchPlayMenu()->BtnPauseMatch());
        PlayUntil(world, "GameOnMainState\nMatchPausedState\nMatchPausedInfoState", 120);
        ASSERT_EQ(world.StatePath(), "GameOnMainState\nMatchPausedState\nMatchPausedInfoState") << "round " << round;
        EXPECT_TRUE(paused.IsShown());
        world.Press(paused.BtnResume());
        PlayUntil(world, kInPlay, 120);
        ASSERT_EQ(world.StatePath(), kInPlay) << "round " << round;
    }
    world.Press(inPlay.MatchPlayMenu()->BtnPauseMatch());
    PlayUntil(world, "GameOnMainState\nMatchPausedState\nMatchPausedInfoState", 120);
    world.Press(paused.BtnQuit());
    // With the frame that Press runs, quitting gets three frames to reach the home state and drop
    // the match.
    world.Frames(2);
    EXPECT_EQ(world.StatePath(), "HomeMainState");
    // The pause holds the time scale at 0, so quitting from it has to put back 1 or the home
    // screen would stand still too.
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_EQ(MatchManager::Instance(), nullptr);
    EXPECT_TRUE(world.Graphics().HomeMainMenu()->gameObject().activeSelf());
}

TEST_F(MatchDayFlowTest, RestartFromThePauseLoadsAFreshMatchWithTheEditedTeams) {
    FrontEndWorld world(folder.path());
    ToTheMatch(world);
    world.Touch();
    PlayUntil(world, kInPlay, 60);
    world.Frames(300);
    // A Ref and not a plain pointer: it turns false once the object is destroyed, which is how the
    // test sees below that the first match has gone.
    engine::Ref<MatchManager> first(MatchManager::Instance());
    world.Press(world.Graphics().GameOnMainMenu()->MatchInPlayMainMenu()->MatchPlayMenu()->BtnPauseMatch());
    PlayUntil(world, "GameOnMainState\nMatchPausedState\nMatchPausedInfoState", 120);
    ASSERT_EQ(engine::Time::timeScale, 0.0f);
    // Edits the user's match-day record while the first match is still loaded. The restarted match
    // has to be built from this record for its home team to show the new short name.
    world.Manager().UserTeamMatchDayTeam->SetShortName("EDT");
    world.Press(world.Graphics().GameOnMainMenu()->MatchPausedMenu()->MatchPausedInfoMenu()->BtnRestart());
    // Checked before the wait: time runs again within the frame of the press, not only once the
    // new match has loaded.
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    PlayUntil(world, kWaitingForTouch, 120);
    ASSERT_EQ(world.StatePath(), kWaitingForTouch);
    ASSERT_NE(MatchManager::Instance(), nullptr);
    EXPECT_FALSE(first) << "the first match is still loaded";
    EXPECT_EQ(MatchManager::Instance()->HomeTeamData->ShortName(), "EDT");
    EXPECT_EQ(engine::PlayerPrefs::GetString("skor1"), "0 - 0");
    world.Touch();
    PlayUntil(world, kInPlay, 60);
    EXPECT_EQ(world.StatePath(), kInPlay);
}

TEST_F(MatchDayFlowTest, HalfTimeStopsTheClockAndContinueStartsTheSecondHalf) {
    FrontEndWorld world(folder.path());
    ToHalfTime(world);
    ASSERT_EQ(world.StatePath(), kHalfTime);
    GraphicsManager& g = world.Graphics();
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    HalfTimeInfoMenu& info = *g.GameOnMainMenu()->HalfTimeMainMenu()->HalfTimeInfoMenu();
    EXPECT_TRUE(info.IsShown());
    EXPECT_FALSE(info.TxtInfo()->text.empty());
    // The first half's figures: possession shares, then the counts.
    const StatisticsTable& figures = info.Statistics();
    EXPECT_NE(figures.rows[0].home->text.find('%'), std::string::npos) << figures.rows[0].home->text;
    EXPECT_NE(figures.rows[0].away->text.find('%'), std::string::npos);
    // The header row names the teams by their short names, with the user's side in the home
    // column.
    EXPECT_EQ(figures.sides.home->text, MatchManager::Instance()->HomeTeamData->ShortName());
    world.Press(info.BtnContinueToSecondHalf());
    PlayUntil(world, kInPlay, 120);
    EXPECT_EQ(world.StatePath(), kInPlay);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_EQ(MatchManager::Instance()->CurrentHalf, 2);
}

TEST_F(MatchDayFlowTest, LeavingHalfTimeTeamManagementPutsTheNewFormationOnThePitch) {
    FrontEndWorld world(folder.path());
    ToHalfTime(world);
    ASSERT_EQ(world.StatePath(), kHalfTime);
    GraphicsManager& g = world.Graphics();
    // The reference stays good through this test because team management at half time changes the
    // team of the running match and loads no new one.
    Team& home = *MatchManager::Instance()->TeamHome;
    ASSERT_EQ(home.Formation()->FormationType(), FormationTypeEnum::FourFourTwo);

    HalfTimeInfoMenu& info = *g.GameOnMainMenu()->HalfTimeMainMenu()->HalfTimeInfoMenu();
    world.Press(info.BtnTeamManagement());
    ASSERT_EQ(world.StatePath(), "GameOnMainState\nHalfTimeState\nHalfTimeTeamManagementState");
    // What the formation card's 4-3-3 item does to the user's record.
    world.Manager().UserTeamMatchDayTeam->SetFormationType(FormationTypeEnum::FourThreeThree);
    // The record and the team on the pitch are separate. Changing the record alone leaves the
    // pitch at 4-4-2 until Back closes the screen.
    EXPECT_EQ(home.Formation()->FormationType(), FormationTypeEnum::FourFourTwo) << "not before the screen closes";
    world.Press(g.UtilityMainMenu()->BtnBack());
    EXPECT_EQ(world.StatePath(), kHalfTime);
    world.Frames(1);
    // The formation is fetched from the team again after the change, not kept from before it.
    ASSERT_NE(home.Formation(), nullptr);
    EXPECT_EQ(home.Formation()->FormationType(), FormationTypeEnum::FourThreeThree);
}

TEST_F(MatchDayFlowTest, AfterTheFinalWhistleQuitGoesToTheCountrySelectionWithTheMatchGone) {
    FrontEndWorld world(folder.path());
    ToTheMatch(world, 3.0f);
    GraphicsManager& g = world.Graphics();
    world.Touch();
    MatchInPlayMainMenu& inPlay = *g.GameOnMainMenu()->MatchInPlayMainMenu();
    HalfTimeInfoMenu& halfTime = *g.GameOnMainMenu()->HalfTimeMainMenu()->HalfTimeInfoMenu();
    // Half time and, with the scores level, the end of normal time are answered as a player would.
    for (int frame = 0; frame < 60 * 60 * 12 && !inPlay.MatchOverMenu()->IsShown(); ++frame) {
        // Up to 43200 frames, twelve minutes at 60 a second, which covers two three-minute halves
        // and any extra time. The menus are looked at after each frame, as the match waits on them
        // until they are answered.
        world.Frames(1);
        if (halfTime.IsShown()) world.Press(halfTime.BtnContinueToSecondHalf());
        if (inPlay.NormalTimeOverMenu()->IsShown()) world.Press(inPlay.NormalTimeOverMenu()->BtnContinue());
    }
    // The loop also ends when its frames run out, so the menu has to be checked before its text
    // and button are used.
    ASSERT_TRUE(inPlay.MatchOverMenu()->IsShown());
    EXPECT_FALSE(inPlay.MatchOverMenu()->TextInfo()->text.empty());
    // The references to the menus must not be used after this press, since those menus go with the
    // scene. The checks below ask only the scene manager, the singletons and the clock.
    world.Press(inPlay.MatchOverMenu()->BtnQuit());
    world.Frames(2);
    ASSERT_NE(engine::SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name, "HomeCountrySelect");
    EXPECT_EQ(MatchManager::Instance(), nullptr);
    // The menus of this match day go too: the front end is built afresh on the way back.
    EXPECT_EQ(GameManager::Instance(), nullptr);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

} // namespace
} // namespace frontendtest
