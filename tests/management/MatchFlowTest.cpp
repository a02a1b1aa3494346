/*
 * Walks a match through its states, from waiting for the game flow to the end of the second half,
 * and checks what each step changes in the teams, ball, camera, clock and sound. The tests raise
 * the events that the game flow, the goals and the teams would raise, then either read the state
 * at once or step frames until it is reached. Stub teams answer the manager's orders and count
 * them, while the world's log records broadcasts, scores and ticks as text and counters. The order
 * matters: initialise, touch, broadcasts, kick-off, and only then play, pauses, goals and half
 * time.
 */
#include <gtest/gtest.h>

#include "MatchWorld.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/data/InGameTeamDto.h"
#include "match/entities/Ball.h"
#include "match/entities/Goal.h"
#include "match/entities/Team.h"
#include "match/entities/ThrowInTrigger.h"
#include "match/management/CameraController.h"
#include "match/management/MatchManager.h"
#include "match/management/MatchManagerFSM.h"
#include "match/management/SoundManager.h"
#include "match/management/TimeManager.h"
#include "match/management/states/InitMainState.h"
#include "match/management/states/MatchOnMainState.h"
#include "match/management/states/MatchOverMainState.h"

using namespace matchstates;

namespace {

// Compares straight-line distance, so errors on the three axes count together, and a distance
// equal to the tolerance still passes.
bool Near(const engine::Vec3& a, const engine::Vec3& b, float tolerance = 1e-3f) {
    return engine::Vector3::Distance(a, b) <= tolerance;
}

bool WhistleBlowing(const MatchWorld& world) {
    auto [found, source] = world.sound->GetAudioSource(SoundManager::StoppageSoundId);
    // The source is read only if it was found; a missing sound counts as not blowing.
    return found && source->isPlaying();
}

// --- from the scene's start to the user's touch ---

TEST(MatchStartTest, WaitsForTheGameFlowBeforeSettingAnythingUp) {
    MatchWorld world;
    EXPECT_EQ(world.State(), "WaitMainState");
    // The away side stays inactive until the match is initialised, which wakes it.
    EXPECT_FALSE(world.away->gameObject().activeSelf());
    // The user's touch means nothing before the match is initialised.
    world.manager->Instance_OnMessagedSwitchToMatchOn();
    world.manager->Instance_OnContinueToSecondHalf();
    // A second of frames would bring out a change of state that was only delayed.
    MatchWorld::StepFor(1.0f);
    EXPECT_EQ(world.State(), "WaitMainState");
}

TEST(MatchStartTest, InitialiseSetsBothTeamsUpAndArmsTheClock) {
    MatchWorld world(4.0f);
    world.manager->Invoke_OnInitialize();
    // State names run from the outer state to the inner one, separated by slashes.
    EXPECT_EQ(world.State(), "InitMainState/Initialize");

    // The user's side gets the user's difficulty, the computer's side the computer's, and each its
    // own record; the dive distance goes to the team's jump distance.
    EXPECT_FLOAT_EQ(world.home->AiUpdateFrequency(), 0.25f);
    EXPECT_FLOAT_EQ(world.home->DiveDistance(), 2.5f);
    EXPECT_FLOAT_EQ(world.away->AiUpdateFrequency(), 0.75f);
    EXPECT_FLOAT_EQ(world.away->DiveDistance(), 1.5f);
    EXPECT_EQ(world.home->TeamData(), world.homeData);
    EXPECT_EQ(world.away->TeamData(), world.awayData);

    // Exactly one side kicks off, and waking the teams gave each its flag.
    EXPECT_NE(world.home->HasInitialKickOff, world.away->HasInitialKickOff);
    // HasInitialKickOff remembers who opened the match, while HasKickOff changes with goals and
    // with the new half. They agree only at the start.
    EXPECT_EQ(world.home->HasKickOff, world.home->HasInitialKickOff);
    EXPECT_EQ(world.away->HasKickOff, world.away->HasInitialKickOff);
    EXPECT_TRUE(world.away->gameObject().activeSelf());
    EXPECT_TRUE(world.home->gameObject().activeSelf());

    EXPECT_EQ(world.manager->CurrentHalf, 1);
    // Counted in match minutes, not in real seconds.
    EXPECT_FLOAT_EQ(world.manager->NextStopTime, 45.0f);
    // About 0.0267 s for one match second, so a half of 2700 ticks takes 72 s.
    EXPECT_FLOAT_EQ(world.clock->TimeUpdateFrequency, 4.0f / 45.0f * 0.3f);
    EXPECT_TRUE(world.ball->IsAutoRotatingBall());
}

TEST(MatchStartTest, WaitsForTheUserOnceBothTeamsHaveReported) {
    MatchWorld world;
    // Holds back the away side's report, so that only the home side's arrives by itself.
    world.awayStub->reportInitOnStart = false;
    world.manager->Invoke_OnInitialize();
    MatchWorld::StepFor(0.5f);
    // One report is not enough.
    EXPECT_EQ(world.State(), "InitMainState/Initialize");
    EXPECT_FALSE(world.log->Has("enter-wait-for-match-on"));

    // The second report completes the pair, and the state changes inside this call without a
    // frame.
    world.away->OnInit.Invoke();
    EXPECT_EQ(world.State(), "InitMainState/WaitForMatchOnInstruction");
    EXPECT_EQ(world.log->Count("enter-wait-for-match-on"), 1);
    // Each team heard once that its opponent is ready.
    EXPECT_EQ(world.awayStub->oppFinishedInitCount, 1);
    EXPECT_EQ(world.homeStub->oppFinishedInitCount, 1);
}

TEST(MatchStartTest, TheTouchStartsTheMatchWithTheNormalTimeBroadcast) {
    MatchWorld world;
    world.Initialise();
    // Two seconds without a touch show that this wait does not run out by itself.
    MatchWorld::StepFor(2.0f);
    ASSERT_EQ(world.State(), "InitMainState/WaitForMatchOnInstruction");

    world.manager->Instance_OnMessagedSwitchToMatchOn();
    EXPECT_EQ(world.State(), "MatchOnMainState/BroadcastMatchStatus");
    EXPECT_TRUE(world.log->Has("exit-wait-for-match-on"));
    // Stops the test if the list is empty, since the next line indexes it unchecked.
    ASSERT_EQ(world.log->broadcasts.size(), 1u);
    EXPECT_EQ(world.log->broadcasts[0], "Normal Time");
    // The opening broadcasts are silent.
    EXPECT_FALSE(WhistleBlowing(world));
}

// --- broadcasts and the kick-off ---

TEST(KickOffTest, NormalTimeThenFirstHalfThenTheBallOnTheCentreSpot) {
    MatchWorld world;
    world.StartMatch();
    // Sixty frames make one second, the length of each opening broadcast, with one frame of slack.
    const int toHalf = MatchWorld::StepUntil([&] { return world.manager->IsInState<BroadcastHalfStatus>(); }, 120);
    EXPECT_NEAR(toHalf, 60, 1);
    EXPECT_EQ(world.log->broadcasts.back(), "First Half");
    const int toKickOff = MatchWorld::StepUntil([&] { return world.manager->IsInState<WaitForKickOffToComplete>(); }, 120);
    EXPECT_NEAR(toKickOff, 60, 1);
    // One end for "Normal Time" and one for "First Half".
    EXPECT_EQ(world.log->Count("broadcast-end"), 2);

    EXPECT_TRUE(Near(world.ball->Position(), world.centreSpot->position()));
    // Following stays off while the kick-off is awaited and comes back on when play starts.
    EXPECT_FALSE(world.camera->CanAutoFollowTarget());
    EXPECT_EQ(world.manager->AwaitedRestart(), std::string("kick-off"));
}

TEST(KickOffTest, TeamsAreToldOneSecondInAndPlayStartsWhenTheKickOffIsTaken) {
    MatchWorld world;
    world.StartMatch();
    MatchWorld::StepUntil([&] { return world.manager->IsInState<WaitForKickOffToComplete>(); }, 240);

    // The order goes to both teams in the same frame, though only the one with the kick-off acts
    // on it.
    const int toOrder = MatchWorld::StepUntil([&] { return world.homeStub->kickOffOrders > 0; }, 120);
    EXPECT_NEAR(toOrder, 60, 1);
    EXPECT_EQ(world.awayStub->kickOffOrders, 1);
    // The log shows a single order for the two teams together.
    EXPECT_EQ(world.log->Count("order:kick-off"), 1);
    // The camera is put straight on the ball.
    EXPECT_TRUE(Near(world.camera->Position(), world.camera->CalculateNextPosition(world.ball->Position())));

    // The side with the kick-off takes it on the next frame; play and the clock start.
    MatchWorld::Step();
    EXPECT_EQ(world.State(), "MatchOnMainState/ExhaustHalf");
    // Which side kicks off is not fixed by the test, so only the sum of the two counts is known.
    EXPECT_EQ(world.awayStub->kickOffsTaken + world.homeStub->kickOffsTaken, 1);
    EXPECT_TRUE(world.camera->CanAutoFollowTarget());
    EXPECT_TRUE(world.log->Has("enter-play"));
    // The order was given once only.
    MatchWorld::StepFor(1.0f);
    EXPECT_EQ(world.homeStub->kickOffOrders, 1);
}

TEST(KickOffTest, WithoutAKickOffTheMatchWaitsAndTheClockStandsStill) {
    MatchWorld world;
    world.awayStub->takeKickOffWhenOrdered = false;
    world.homeStub->takeKickOffWhenOrdered = false;
    world.StartMatch();
    // The two broadcasts and the second before the order take about 3 s, which leaves some 12 s of
    // plain waiting.
    MatchWorld::StepFor(15.0f);
    EXPECT_EQ(world.State(), "MatchOnMainState/WaitForKickOffToComplete");
    EXPECT_EQ(world.log->tickCount, 0);
    // The order is not repeated, however long the kick-off fails to come.
    EXPECT_EQ(world.homeStub->kickOffOrders, 1);
}

// --- goals ---

TEST(GoalTest, BallInTheHomeGoalScoresForTheAwaySideAndStopsPlay) {
    MatchWorld world;
    world.PlayToKickOff();
    ASSERT_TRUE(world.manager->IsInState<ExhaustHalf>());
    MatchWorld::StepFor(2.0f);
    // Taken after two seconds of play, so a clock that was reset to zero by the goal would show up
    // as well as one that ran on.
    const int ticksBefore = world.log->tickCount;

    // The goal belongs to the home side, so a ball in it counts for the other team.
    world.homeGoal->OnCollideWithBall.Invoke();

    EXPECT_EQ(world.away->Goals, 1);
    EXPECT_EQ(world.home->Goals, 0);
    // The side that conceded kicks off.
    EXPECT_TRUE(world.home->HasKickOff);
    EXPECT_FALSE(world.away->HasKickOff);
    // Away first, short names, the new goal already counted.
    EXPECT_TRUE(world.log->Has("goal:T2 1-0 T1"));
    EXPECT_EQ(world.manager->MatchStatus, MatchStatuses::GoalScored);
    // Everything up to here is checked without stepping a frame: score, kick-off, status,
    // broadcast and whistle all change within the goal's event.
    EXPECT_EQ(world.State(), "MatchOnMainState/MatchStoppedMainState/BroadcastGoalScored");
    EXPECT_EQ(world.log->broadcasts.back(), "Goal");
    EXPECT_TRUE(WhistleBlowing(world));
    EXPECT_EQ(world.awayStub->stopOrders, 1);
    EXPECT_EQ(world.homeStub->stopOrders, 1);

    // The clock stopped with play.
    MatchWorld::StepFor(2.0f);
    // The two seconds fall inside the 3 s goal broadcast, so play cannot have restarted.
    EXPECT_EQ(world.log->tickCount, ticksBefore);
}

TEST(GoalTest, AfterThreeSecondsTheSideThatConcededKicksOff) {
    MatchWorld world;
    world.PlayToKickOff();
    // The opening kick-off is already in these counts, and either side may have taken it. The test
    // therefore compares the change and not the totals.
    const int awayKickOffs = world.awayStub->kickOffsTaken;
    const int homeKickOffs = world.homeStub->kickOffsTaken;
    world.awayGoal->OnCollideWithBall.Invoke(); // the home side scores

    const int toKickOff = MatchWorld::StepUntil([&] { return world.manager->IsInState<WaitForKickOffToComplete>(); }, 400);
    // 180 frames are the three seconds of the goal broadcast.
    EXPECT_NEAR(toKickOff, 180, 1);
    EXPECT_TRUE(world.log->Has("goal:T2 0-1 T1"));
    // The wait covers the one second before the order and the frame in which the kick-off is
    // taken, about 61 frames.
    MatchWorld::StepUntil([&] { return world.manager->IsInState<ExhaustHalf>(); }, 200);
    EXPECT_EQ(world.awayStub->kickOffsTaken, awayKickOffs + 1);
    EXPECT_EQ(world.homeStub->kickOffsTaken, homeKickOffs);
}

TEST(GoalTest, HandlersOfAFinishedSpellOfPlayNoLongerCount) {
    MatchWorld world;
    world.PlayToKickOff();
    world.homeGoal->OnCollideWithBall.Invoke();
    // While play is stopped the goals, lines and clock are not listened to.
    world.homeGoal->OnCollideWithBall.Invoke();
    // This would otherwise lead to a throw-in and replace the goal as the reason for the stoppage.
    world.rightTouchLine->OnCollidedWithBall.Invoke({30.5f, 0, 0});
    EXPECT_EQ(world.away->Goals, 1);
    EXPECT_EQ(world.manager->MatchStatus, MatchStatuses::GoalScored);
    EXPECT_EQ(world.log->Count("stop"), 1);
}

// --- pause ---

TEST(PauseTest, PauseFreezesTimeAndResumeGoesBackToPlayOnce) {
    MatchWorld world;
    world.PlayToKickOff();
    MatchWorld::StepFor(1.0f);
    // The second round shows up handlers left over from the first. They would log a pause or a
    // resume twice and put the counts out of step with the round.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        world.manager->Instance_OnMatchPlayPaused();
        EXPECT_EQ(world.State(), "MatchOnMainState/MatchPausedMainState");
        EXPECT_EQ(engine::Time::timeScale, 0.0f);
        EXPECT_EQ(world.log->Count("pause:T2 0-0 T1"), round);
        const std::string clockAtPause = world.clock->FormattedGameTime();
        // The frames still run, but with a time scale of zero no match time passes in them.
        MatchWorld::StepFor(3.0f);
        EXPECT_EQ(world.clock->FormattedGameTime(), clockAtPause);

        world.manager->Instance_ExitMatchPaused();
        EXPECT_EQ(world.State(), "MatchOnMainState/ExhaustHalf");
        EXPECT_EQ(engine::Time::timeScale, 1.0f);
        EXPECT_EQ(world.log->Count("exit-paused-state"), round);
        // One spell of play per resume.
        EXPECT_EQ(world.log->Count("enter-play"), round + 1);
        // Play has to move the clock again, so a resume that restored only the state would fail
        // the check below.
        MatchWorld::StepFor(1.0f);
        EXPECT_NE(world.clock->FormattedGameTime(), clockAtPause);
    }
    // A resume while playing means nothing.
    world.manager->Instance_ExitMatchPaused();
    // One entry from the kick-off and two from the resumes; a fourth would mean that play was
    // entered again while already on.
    EXPECT_EQ(world.log->Count("enter-play"), 3);
}

TEST(PauseTest, PausingOutsidePlayDoesNothing) {
    MatchWorld world;
    world.StartMatch();
    // The opening broadcast is still showing, so there is no play to pause, and the time scale
    // must stay at 1.
    world.manager->Instance_OnMatchPlayPaused();
    EXPECT_EQ(world.State(), "MatchOnMainState/BroadcastMatchStatus");
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

// --- half time and the second half ---

class HalfTimeTest : public ::testing::Test {
protected:
    // Plays the first half of a 3-minute setting to its end.
    void PlayFirstHalf() {
        world.PlayToKickOff();
        // The cap of 3600 frames is 60 s, enough for the 54 s this setting needs; a setting of 4
        // would need 72 s. A failed assertion here leaves only this helper, and the calling test
        // carries on.
        ASSERT_GE(MatchWorld::StepUntil([&] { return world.manager->IsInState<BroadcastHalfTimeStatus>(); }, 60 * 60),
                  0);
    }
    MatchWorld world{3.0f};
};

TEST_F(HalfTimeTest, TheHalfEndsWithTheHalfTimeBroadcastThenTheBreak) {
    PlayFirstHalf();
    EXPECT_EQ(world.clock->FormattedGameTime(), "45:00");
    EXPECT_EQ(world.manager->MatchStatus, MatchStatuses::HalfExhausted);
    EXPECT_EQ(world.log->broadcasts.back(), "Half Time");
    EXPECT_TRUE(WhistleBlowing(world));
    const int toBreak = MatchWorld::StepUntil([&] { return world.manager->IsInState<HalfTime>(); }, 120);
    // The half-time broadcast also lasts one second.
    EXPECT_NEAR(toBreak, 60, 1);
    // Full names at half time, away first.
    EXPECT_TRUE(world.log->Has("half-time:Team002 0-0 Team001"));
}

TEST_F(HalfTimeTest, TheBreakLastsUntilTheGameFlowContinues) {
    PlayFirstHalf();
    MatchWorld::StepUntil([&] { return world.manager->IsInState<HalfTime>(); }, 120);
    world.manager->Invoke_OnContinueToNormalTime(); // not the event the break listens to
    // The break has no time limit of its own, so ten seconds must leave it where it is.
    MatchWorld::StepFor(10.0f);
    EXPECT_EQ(world.State(), "MatchOnMainState/MatchStoppedMainState/HalfTime");
}

TEST_F(HalfTimeTest, ContinuingSwitchesEndsAndGivesTheKickOffToTheOtherSide) {
    PlayFirstHalf();
    MatchWorld::StepUntil([&] { return world.manager->IsInState<HalfTime>(); }, 120);
    // The ends, the half, the stop time and the kick-off all change within this call; the checks
    // below run without a frame between.
    world.manager->Instance_OnContinueToSecondHalf();

    EXPECT_TRUE(world.log->Has("exit-half-time"));
    EXPECT_EQ(world.manager->CurrentHalf, 2);
    // The clock runs on from 45, so the second half stops at 90 and not after another 45 from
    // zero.
    EXPECT_FLOAT_EQ(world.manager->NextStopTime, 90.0f);
    // Half a turn about the vertical: the home goal is now at the other end.
    EXPECT_TRUE(Near(world.rootTeam->forward(), {0, 0, -1}));
    // The home goal starts at z = -45 and swings round with the root of the teams. A tiny error in
    // the angle grows over 45 units, hence the wider tolerance.
    EXPECT_TRUE(Near(world.homeGoal->transform().position(), {0, 0, 45}, 1e-2f));
    // The side that opened the match does not open the second half, whatever goals have done to
    // HasKickOff since.
    EXPECT_EQ(world.home->HasKickOff, !world.home->HasInitialKickOff);
    EXPECT_EQ(world.away->HasKickOff, !world.away->HasInitialKickOff);
    EXPECT_EQ(world.State(), "MatchOnMainState/BroadcastHalfStatus");
    EXPECT_EQ(world.log->broadcasts.back(), "Second Half");
}

TEST_F(HalfTimeTest, SecondHalfRunsOnFromFortyFiveToNinety) {
    PlayFirstHalf();
    MatchWorld::StepUntil([&] { return world.manager->IsInState<HalfTime>(); }, 120);
    world.manager->Instance_OnContinueToSecondHalf();
    MatchWorld::StepUntil([&] { return world.manager->IsInState<ExhaustHalf>(); }, 300);
    const int ticksBefore = world.log->tickCount;
    // With this setting a tick comes every 0.02 s, at most two frames apart, so ten frames are
    // plenty.
    MatchWorld::StepUntil([&] { return world.log->tickCount > ticksBefore; }, 10);
    // The tick carries the half; the clock was not reset.
    EXPECT_EQ(world.log->lastTickHalf, 2);
    EXPECT_EQ(world.log->lastTickMinutes, 45);
    // The first half ended on the tick to 45:00, so the first one of this half reads 45:01.
    EXPECT_EQ(world.log->lastTickSeconds, 1);

    // Waits for the outer stopped state, so any inner state it opens with will do.
    ASSERT_GE(MatchWorld::StepUntil([&] { return world.manager->IsInState<MatchStoppedMainState>(); }, 60 * 60), 0);
    EXPECT_EQ(world.clock->FormattedGameTime(), "90:00");
    EXPECT_EQ(world.log->lastTickHalf, 2);
    EXPECT_EQ(world.log->lastTickMinutes, 90);
}

TEST_F(HalfTimeTest, GoalInTheLastSecondStopsPlayBeforeTheHalfEnds) {
    world.PlayToKickOff();
    // The clock is set by hand to two ticks before the end of the half, which saves playing
    // through it.
    world.clock->Minutes = 44;
    world.clock->Seconds = 58;
    // A tick lasts 1.2 frames, so one frame cannot hold two of them. The wait therefore ends
    // exactly on 44:59, before the half can run out.
    MatchWorld::StepUntil([&] { return world.clock->Seconds == 59; }, 10);
    world.awayGoal->OnCollideWithBall.Invoke();
    EXPECT_EQ(world.State(), "MatchOnMainState/MatchStoppedMainState/BroadcastGoalScored");

    // After the kick-off the first tick reaches 45:00 and ends the half.
    MatchWorld::StepUntil([&] { return world.manager->IsInState<ExhaustHalf>(); }, 600);
    // The whole stoppage took no match time, so one match second is still left to play.
    EXPECT_EQ(world.clock->FormattedGameTime(), "44:59");
    MatchWorld::StepUntil([&] { return !world.manager->IsInState<ExhaustHalf>(); }, 10);
    EXPECT_EQ(world.clock->FormattedGameTime(), "45:00");
    // The goal did not use up the end of the half: the stop at 45 still fires after the restart.
    EXPECT_EQ(world.State(), "MatchOnMainState/MatchStoppedMainState/BroadcastHalfTimeStatus");
}

} // namespace
