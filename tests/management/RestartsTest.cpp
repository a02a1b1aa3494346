/*
 * Plays out what follows when the ball leaves the pitch: throw-in, corner kick and goal kick. The
 * restart tests bring a MatchWorld to kick-off, invoke a line trigger's event by hand, then step
 * the match from the broadcast into a waiting state. About a second into that wait both teams get
 * the order to restart, which the stubs count. The wait ends when the taking team's own event is
 * invoked, and the match goes back to ExhaustHalf. The camera is checked along the way, since
 * whether it follows the ball depends on the kind of restart.
 */
#include <gtest/gtest.h>

#include "MatchWorld.h"
#include "match/entities/Ball.h"
#include "match/entities/CornerGoalKickTriggers.h"
#include "match/entities/Team.h"
#include "match/entities/ThrowInTrigger.h"
#include "match/management/CameraController.h"
#include "match/management/MatchManager.h"
#include "match/management/MatchManagerFSM.h"
#include "match/management/states/MatchOnMainState.h"

using namespace matchstates;

namespace {

// Compares by straight-line distance, so float rounding passes but a shift of 0.002 on one axis
// fails.
bool Near(const engine::Vec3& a, const engine::Vec3& b) { return engine::Vector3::Distance(a, b) <= 1e-3f; }

TEST(ThrowInTest, BallOverATouchLineStopsPlayAndBroadcastsTheThrowIn) {
    MatchWorld world;
    world.PlayToKickOff();
    const engine::Vec3 out{30.6f, 0.2f, 12.0f};
    world.rightTouchLine->OnCollidedWithBall.Invoke(out);

    // No frame is stepped between the trigger and these checks, so the status, the cached spot,
    // the state change and the stop order must all happen inside the Invoke call.
    EXPECT_EQ(world.manager->MatchStatus, MatchStatuses::ThrowIn);
    EXPECT_TRUE(Near(world.manager->CachedBallPosition, out));
    EXPECT_EQ(world.State(), "MatchOnMainState/MatchStoppedMainState/BroadcastThrowIn");
    EXPECT_EQ(world.log->broadcasts.back(), "Throw In");
    EXPECT_EQ(world.homeStub->stopOrders, 1);

    const int toWait = MatchWorld::StepUntil([&] { return world.manager->IsInState<WaitForThrowInToComplete>(); }, 400);
    // At the 60 steps that the next test takes for one second, 180 steps are a three-second
    // broadcast; one step of slack absorbs rounding.
    EXPECT_NEAR(toWait, 180, 1);
    EXPECT_FALSE(world.camera->CanAutoFollowTarget());
}

TEST(ThrowInTest, TeamsGetTheSpotASecondLaterAndTheMatchWaitsForTheThrow) {
    MatchWorld world;
    world.PlayToKickOff();
    const engine::Vec3 out{-30.6f, 0.2f, -20.0f};
    world.leftTouchLine->OnCollidedWithBall.Invoke(out);
    MatchWorld::StepUntil([&] { return world.manager->IsInState<WaitForThrowInToComplete>(); }, 400);

    // The count starts on entry to the waiting state, not when the ball went out. The loop watches
    // the away stub alone, so finding the home order already there shows that both sides are told
    // in the same step.
    const int toOrder = MatchWorld::StepUntil([&] { return world.awayStub->throwInOrders > 0; }, 120);
    EXPECT_NEAR(toOrder, 60, 1);
    EXPECT_EQ(world.homeStub->throwInOrders, 1);
    EXPECT_TRUE(Near(world.awayStub->throwInPosition, out));
    EXPECT_TRUE(Near(world.homeStub->throwInPosition, out));
    // The expected point comes from the camera's own calculation, so this test fixes which spot is
    // shown and leaves the camera's offset free to change.
    EXPECT_TRUE(Near(world.camera->Position(), world.camera->CalculateNextPosition(out)));

    // Nobody takes it: the match says what it waits for, and orders once only.
    MatchWorld::StepFor(10.0f);
    EXPECT_EQ(world.State(), "MatchOnMainState/WaitForThrowInToComplete");
    // Wrapped in std::string to compare the text; two char pointers would be compared by address.
    EXPECT_EQ(world.manager->AwaitedRestart(), std::string("throw-in"));
    EXPECT_EQ(world.homeStub->throwInOrders, 1);

    // The throw is announced on the team, and the state has changed by the time Invoke returns.
    // The same transition gives the camera back its freedom to follow and clears the awaited
    // restart.
    world.away->OnTakeThrowIn.Invoke();
    EXPECT_EQ(world.State(), "MatchOnMainState/ExhaustHalf");
    EXPECT_TRUE(world.camera->CanAutoFollowTarget());
    EXPECT_EQ(world.manager->AwaitedRestart(), nullptr);
    // The orders are no longer bound to the broadcast.
    EXPECT_FALSE(world.manager->OnBroadcastTakeThrowIn.HasListeners());
}

enum class LastTouch { Defender, Attacker, Nobody };

// One row: who touched the ball last, and the status, message and waiting state that must follow.
struct GoalLineCase {
    const char* name;
    LastTouch lastTouch;
    MatchStatuses status;
    const char* broadcast;
    const char* waitState;
};

class GoalLineTest : public ::testing::TestWithParam<GoalLineCase> {};

TEST_P(GoalLineTest, LastTouchDecidesBetweenCornerAndGoalKick) {
    const GoalLineCase c = GetParam();
    MatchWorld world;
    Player* defender = world.AddPlayer(*world.home, "HomeDefender");
    Player* attacker = world.AddPlayer(*world.away, "AwayAttacker");
    world.PlayToKickOff();
    // Set after kick-off and right before the trigger, so this is the value in place when the ball
    // crosses. Nobody becomes a null owner, which must lead to a goal kick.
    world.ball->OwnerWithLastTouch =
        c.lastTouch == LastTouch::Defender ? defender : c.lastTouch == LastTouch::Attacker ? attacker : nullptr;

    // Over the home side's goal line, beside the goal.
    const engine::Vec3 out{-12.0f, 0.3f, -45.6f};
    // The event carries the side whose goal line was crossed, and the last touch is weighed
    // against it: a home defender here gives the away side a corner, an away attacker gives the
    // home side a goal kick.
    world.homeGoalLine->OnCollidedWithBall.Invoke(world.home, out);

    EXPECT_EQ(world.manager->MatchStatus, c.status);
    EXPECT_TRUE(Near(world.manager->CachedBallPosition, out));
    // The side that takes the restart holds the spot.
    const Team* taker = c.status == MatchStatuses::CornerKick ? world.away : world.home;
    const Team* other = taker == world.away ? world.home : world.away;
    EXPECT_TRUE(Near(taker->CachedBallPosition, out));
    // Still the zero vector, which shows that the spot went to one side only.
    EXPECT_TRUE(Near(other->CachedBallPosition, {0, 0, 0}));
    EXPECT_EQ(world.log->broadcasts.back(), c.broadcast);

    // The waiting state differs from row to row, so it is matched by its path text instead of by a
    // type fixed at compile time.
    const int toWait = MatchWorld::StepUntil([&] { return world.State() == c.waitState; }, 400);
    EXPECT_NEAR(toWait, 180, 1);
    // A little over the one-second delay, so an order that falls a frame late is still counted.
    MatchWorld::StepFor(1.1f);
    // The home stub serves for both kinds, although the away side takes the corner: restart orders
    // go to the two teams alike.
    const int orders = c.status == MatchStatuses::CornerKick ? world.homeStub->cornerKickOrders
                                                             : world.homeStub->goalKickOrders;
    EXPECT_EQ(orders, 1);
}

// The last argument turns the name field into the test's suffix, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, GoalLineTest,
    ::testing::Values(GoalLineCase{"OffADefender", LastTouch::Defender, MatchStatuses::CornerKick, "Corner Kick",
                                   "MatchOnMainState/WaitForCornerKickToComplete"},
                      GoalLineCase{"OffAnAttacker", LastTouch::Attacker, MatchStatuses::GoalKick, "Goal Kick",
                                   "MatchOnMainState/WaitForGoalKickToComplete"},
                      GoalLineCase{"Untouched", LastTouch::Nobody, MatchStatuses::GoalKick, "Goal Kick",
                                   "MatchOnMainState/WaitForGoalKickToComplete"}),
    [](const ::testing::TestParamInfo<GoalLineCase>& info) { return std::string(info.param.name); });

TEST(GoalKickTest, CameraJumpsToTheBallOnItsSpotWhenTheGoalKickIsOrdered) {
    MatchWorld world;
    world.PlayToKickOff();
    world.awayGoalLine->OnCollidedWithBall.Invoke(world.away, {8.0f, 0.5f, 45.6f});
    MatchWorld::StepUntil([&] { return world.manager->IsInState<WaitForGoalKickToComplete>(); }, 400);
    EXPECT_FALSE(world.camera->CanAutoFollowTarget());
    // The taking side would have put the ball on its spot by the time the order goes out.
    world.ball->SetPosition({9.16f, 0.11f, 39.5f});
    MatchWorld::StepUntil([&] { return world.awayStub->goalKickOrders > 0; }, 120);
    // The camera goes by where the ball is now, not by where it crossed the line at x 8. The
    // ball's height of 0.11 is dropped to 0, whereas the throw-in keeps the height of its crossing
    // point.
    EXPECT_TRUE(Near(world.camera->Position(), world.camera->CalculateNextPosition({9.16f, 0.0f, 39.5f})));
    world.away->OnTakeGoalKick.Invoke();
    EXPECT_EQ(world.State(), "MatchOnMainState/ExhaustHalf");
    EXPECT_TRUE(world.camera->CanAutoFollowTarget());
}

TEST(CornerKickTest, CornerLeavesTheCameraToTheTakingSide) {
    MatchWorld world;
    Player* defender = world.AddPlayer(*world.away, "AwayDefender");
    world.PlayToKickOff();
    world.ball->OwnerWithLastTouch = defender;
    world.awayGoalLine->OnCollidedWithBall.Invoke(world.away, {-20.0f, 0.2f, 45.6f});
    MatchWorld::StepUntil([&] { return world.manager->IsInState<WaitForCornerKickToComplete>(); }, 400);
    // Unlike the throw-in and the goal kick, a corner does not hold the camera while the match
    // waits.
    EXPECT_TRUE(world.camera->CanAutoFollowTarget());
    MatchWorld::StepUntil([&] { return world.homeStub->cornerKickOrders > 0; }, 120);
    EXPECT_EQ(world.awayStub->cornerKickOrders, 1);
    world.home->OnTakeCornerKick.Invoke();
    EXPECT_EQ(world.State(), "MatchOnMainState/ExhaustHalf");
}

TEST(StoppageTest, AnUnknownStatusLeavesTheMatchStopped) {
    MatchWorld world;
    world.PlayToKickOff();
    // The status is set by hand and the stopped state entered directly, as no line trigger is
    // involved. With no broadcast to go to, the machine stays at the state that makes the choice.
    world.manager->MatchStatus = MatchStatuses::CounterKick;
    world.fsm->GetState<MatchOnMainState>()->ChangeState<MatchStoppedMainState>();
    // Longer than the three-second broadcast, so a restart chosen by mistake would have moved on
    // to its waiting state by now.
    MatchWorld::StepFor(5.0f);
    EXPECT_EQ(world.State(), "MatchOnMainState/MatchStoppedMainState/CheckNextMatchStatus");
    // The teams were still told to stop.
    EXPECT_EQ(world.awayStub->stopOrders, 1);
}

} // namespace
