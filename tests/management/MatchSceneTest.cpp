#include <gtest/gtest.h>

#include "match/ai/team/KickOffMainState.h"
#include "match/ai/team/TeamFSM.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/entities/Team.h"
#include "match/entities/TeamPlayer.h"
#include "match/management/CameraController.h"
#include "match/management/MatchManager.h"
#include "match/management/SoundManager.h"
#include "match/management/TimeManager.h"
#include "match/management/states/MatchOnMainState.h"
#include "support/MatchHarness.h"

using namespace matchstates;

namespace {

// The whole match scene as the game builds it: the manager sets the real teams up, broadcasts the
// start, orders the kick-off, and once it is taken the ball is in play and the clock runs.
TEST(MatchSceneTest, TheBuiltSceneBroadcastsTheStartOrdersTheKickOffAndPlays) {
    matchtest::MatchHarness harness;
    ASSERT_TRUE(harness.StartMatch(MatchDifficultyEnum::Normal, 3.0f)) << harness.WarningText();
    MatchManager& manager = harness.manager();
    EXPECT_EQ(manager.CurrentStateName(), "MatchOnMainState/BroadcastMatchStatus");
    EXPECT_TRUE(SoundManager::Instance()->GetAudioSource(SoundManager::StoppageSoundId).first);
    ASSERT_NE(CameraController::Instance(), nullptr);

    // Two one-second broadcasts, then the kick-off order a second later.
    harness.RunFor(3.1f);
    Team& home = harness.homeTeam();
    Team& away = harness.awayTeam();
    ASSERT_TRUE(manager.IsInState<WaitForKickOffToComplete>() || manager.IsInState<ExhaustHalf>())
        << manager.CurrentStateName();
    EXPECT_TRUE(home.FSM->IsCurrentState<team::KickOffMainState>() || manager.IsInState<ExhaustHalf>());
    EXPECT_TRUE(away.FSM->IsCurrentState<team::KickOffMainState>() || manager.IsInState<ExhaustHalf>());

    if (!manager.IsInState<ExhaustHalf>()) {
        EXPECT_EQ(manager.AwaitedRestart(), std::string("kick-off"));
        EXPECT_FALSE(CameraController::Instance()->CanAutoFollowTarget());
        // Stand in for the taker's own kick-off state: the taker reports the ball played.
        Team& kicking = home.HasKickOff ? home : away;
        ASSERT_FALSE(kicking.Players.empty());
        harness.Step(90); // the first kick-off's one-second instruction wait of the team
        if (!manager.IsInState<ExhaustHalf>()) kicking.Players.back()->Player->OnTakeKickOff.Invoke();
    }
    ASSERT_TRUE(manager.IsInState<ExhaustHalf>()) << manager.CurrentStateName() << "\n" << harness.WarningText();
    EXPECT_TRUE(CameraController::Instance()->CanAutoFollowTarget());

    // A few seconds of play: the clock runs while the ball is in play, and whatever stops play is
    // a stoppage the match knows.
    harness.RunFor(5.0f);
    const TimeManager* clock = TimeManager::Instance();
    ASSERT_NE(clock, nullptr);
    EXPECT_GT(clock->Minutes * 60 + clock->Seconds, 0);
    EXPECT_TRUE(manager.IsInState<ExhaustHalf>() || manager.IsInState<MatchStoppedMainState>() ||
                manager.AwaitedRestart() != nullptr)
        << manager.CurrentStateName();
    EXPECT_EQ(manager.CurrentHalf, 1);
}

} // namespace
