/*
 * Steps a match world frame by frame and checks how fast the match clock ticks and when it stands
 * still. The half length given to the world fixes the tick period. The tests wait for a state or a
 * tick with StepUntil and compare the frames or ticks that passed with what that period allows.
 * Pauses, goals and balls over the line are raised directly on the manager, goals and lines, and
 * the world's log counts the ticks.
 */
#include <string>

#include <gtest/gtest.h>

#include "MatchWorld.h"
#include "match/entities/Goal.h"
#include "match/entities/Team.h"
#include "match/entities/ThrowInTrigger.h"
#include "match/management/MatchManager.h"
#include "match/management/TimeManager.h"
#include "match/management/states/MatchOnMainState.h"

using namespace matchstates;

namespace {

// One tick is one match second and lasts halfLength / 45 * 0.3 real seconds. For a setting of 3
// that is 0.02 s, and 2700 ticks make 54 s.
struct HalfLengthCase {
    float halfLength;
    float realSeconds; // of unpaused play for a 45-minute half
};

class HalfLengthTest : public ::testing::TestWithParam<HalfLengthCase> {};

TEST_P(HalfLengthTest, FirstHalfEndsAtFortyFiveMinutesAfterEighteenSecondsPerSettingUnit) {
    const HalfLengthCase c = GetParam();
    MatchWorld world(c.halfLength);
    world.PlayToKickOff();
    ASSERT_TRUE(world.manager->IsInState<ExhaustHalf>());

    // The cap of 12000 frames is 200 s of play, well beyond the longest case of 90 s.
    const int frames = MatchWorld::StepUntil([&] { return !world.manager->IsInState<ExhaustHalf>(); }, 200 * 60);
    ASSERT_GE(frames, 0);
    // A tick of 0.02 s is 1.2 frames long, so the clock must carry the remainder from tick to
    // tick. Rounding each one up to two frames would stretch 54 s to 90 s.
    EXPECT_NEAR(frames * MatchWorld::kFrame, c.realSeconds, 1.5f * MatchWorld::kFrame);
    EXPECT_EQ(world.clock->FormattedGameTime(), "45:00");
    EXPECT_EQ(world.log->tickCount, 45 * 60);
    EXPECT_EQ(world.log->lastTickHalf, 1);
    EXPECT_EQ(world.manager->MatchStatus, MatchStatuses::HalfExhausted);
}

INSTANTIATE_TEST_SUITE_P(MenuSettings, HalfLengthTest,
                         ::testing::Values(HalfLengthCase{3.0f, 54.0f}, HalfLengthCase{4.0f, 72.0f},
                                           HalfLengthCase{5.0f, 90.0f}),
                         [](const ::testing::TestParamInfo<HalfLengthCase>& info) {
                             // Test names must be unique, so two settings with the same whole
                             // part, such as 3 and 3.5, would clash.
                             return "HalfLength" + std::to_string(static_cast<int>(info.param.halfLength));
                         });

TEST(MatchClockTest, ResumingPlayWaitsAWholePeriodForTheNextTick) {
    // 45 gives a period of 0.3 s: eighteen frames.
    MatchWorld world(45.0f);
    world.PlayToKickOff();
    const int toFirstTick = MatchWorld::StepUntil([&] { return world.log->tickCount == 1; }, 60);
    EXPECT_NEAR(toFirstTick, 18, 1);

    // Two thirds of the way to the next tick, play pauses and resumes.
    for (int i = 0; i < 12; ++i) MatchWorld::Step();
    world.manager->Instance_OnMatchPlayPaused();
    // The pause lasts longer than three tick periods, so a clock still running would have ticked
    // during it.
    MatchWorld::StepFor(1.0f);
    world.manager->Instance_ExitMatchPaused();
    // Had the twelve frames before the pause been kept, the next tick would come after six frames
    // instead of eighteen.
    const int toNextTick = MatchWorld::StepUntil([&] { return world.log->tickCount == 2; }, 60);
    EXPECT_NEAR(toNextTick, 18, 1);
}

TEST(MatchClockTest, AStoppageRestartsThePeriodToo) {
    MatchWorld world(45.0f);
    world.PlayToKickOff();
    MatchWorld::StepUntil([&] { return world.log->tickCount == 1; }, 60);
    for (int i = 0; i < 12; ++i) MatchWorld::Step();
    world.rightTouchLine->OnCollidedWithBall.Invoke({30.5f, 0, 0});
    MatchWorld::StepUntil([&] { return world.manager->IsInState<WaitForThrowInToComplete>(); }, 400);
    // The test raises the team's event itself to end the wait for the throw-in.
    world.home->OnTakeThrowIn.Invoke();
    // Play has to resume inside the call above, with no frame between, so that the count below
    // starts exactly at the restart.
    ASSERT_TRUE(world.manager->IsInState<ExhaustHalf>());
    const int toNextTick = MatchWorld::StepUntil([&] { return world.log->tickCount == 2; }, 60);
    EXPECT_NEAR(toNextTick, 18, 1);
}

TEST(MatchClockTest, ClockRunsOnlyWhileTheBallIsInPlay) {
    MatchWorld world(3.0f);
    world.StartMatch();
    MatchWorld::StepUntil([&] { return world.manager->IsInState<ExhaustHalf>(); }, 300);
    EXPECT_EQ(world.log->tickCount, 0); // broadcasts and the kick-off wait took no match time
    MatchWorld::StepFor(1.0f);
    const int ticks = world.log->tickCount;
    EXPECT_GT(ticks, 0);
    world.awayGoal->OnCollideWithBall.Invoke();
    // This is shorter than the 3 s goal broadcast, so play is still stopped when the ticks are
    // compared.
    MatchWorld::StepFor(2.5f);
    EXPECT_EQ(world.log->tickCount, ticks);
}

} // namespace
