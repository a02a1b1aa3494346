// Kicking and receiving: the turn to the target, the kick at the animation's kick moment, the
// recovery, and the receiver's run to the pass until he has the ball.
#include <string>
#include <vector>

#include "InFieldScene.h"
#include "common/KickDecisions.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "match/ai/infield/ChaseBallMainState.h"
#include "match/ai/infield/ControlBallMainState.h"
#include "match/ai/infield/GoToHomeMainState.h"
#include "match/ai/infield/KickBallMainState.h"
#include "match/ai/infield/ReceiveBallMainState.h"
#include "match/ai/infield/TackledMainState.h"
#include "match/ai/infield/WaitMainState.h"
#include "match/entities/Ball.h"
#include "match/entities/RPGMovement.h"
#include "match/entities/Team.h"

namespace infieldtest {
namespace {

using engine::Vec3;
using namespace infield;

struct Counter {
    int count = 0;
    void Heard() { ++count; }
};

class KickTest : public InFieldScene {
protected:
    // A short pass from where the kicker stands, stored as his decision, and the kick begun.
    void Kick(Player* kicker, const Vec3& to, Player* receiver) {
        PlaceBall(kicker->Position() + kicker->transform().forward() * 1.4f);
        kicker->KickDecision = KickDecisions::Pass;
        kicker->Pass = ::Pass(1.0f, 12.0f, PassTypesEnum::Short, ball->NormalizedPosition(), to, receiver);
        // Entered last: the state's first choice, to turn or to kick at once, rests on the pass
        // stored above.
        Enter<KickBallMainState>(kicker);
    }
};

TEST_F(KickTest, PassTravelsFromTheDecisionThroughTheKickMomentToTheReceiversControl) {
    Player* passer = AddHome({0, 0, -20});
    Player* mate = AddHome({4, 0, -12});
    StartAndWait();
    // The mate is set moving first, so the Wait checked after the decision must come from the pass
    // being decided and not from the start of the scene.
    mate->Invoke_OnInstructedGoToHome();
    PlaceBall({0, 0, -18.6f});
    Enter<ControlBallMainState>(passer);
    Counter kickMoments;
    // Counts the kick moments from outside the state machine, so the test can tell the exact frame
    // of the kick.
    passer->OnInstructedToInteractWithBall.Add<&Counter::Heard>(&kickMoments);

    // The computer decides in its own time.
    ASSERT_GT(FramesUntil([&] { return IsIn<KickBallMainState>(passer); }, 400), 0) << StateOf(passer);
    ASSERT_TRUE(passer->Pass.has_value());
    EXPECT_EQ(passer->Pass->Receiver, mate);
    EXPECT_TRUE(IsIn<WaitMainState>(mate)) << "the receiver stands and listens for the pass";
    EXPECT_EQ(home->ControllingPlayer, passer);

    // The ball goes only at the kick moment of the pass animation.
    ASSERT_GT(FramesUntil([&] { return IsIn<KickBallMainState, PassBall>(passer); }, 120), 0) << StateOf(passer);
    ASSERT_GT(FramesUntil(
                  [&] {
                      // Checked on each frame until the kick moment, so a ball that left early
                      // would be caught.
                      if (kickMoments.count == 0) EXPECT_LT(engine::Vector3::Magnitude(ball->Velocity()), 0.5f);
                      return kickMoments.count > 0;
                  },
                  120),
              0)
        << "no kick moment";
    EXPECT_EQ(kickMoments.count, 1);
    EXPECT_TRUE((IsIn<KickBallMainState, RecoverFromKick>(passer))) << StateOf(passer);
    EXPECT_EQ(passer->PrevPassReceiver(), mate);
    EXPECT_GT(engine::Vector3::Magnitude(ball->Velocity()), 1.0f);
    EXPECT_TRUE(IsIn<ReceiveBallMainState>(mate)) << StateOf(mate);
    EXPECT_EQ(home->ReceivingPlayer, mate);
    // Ownership passes at the kick, not on arrival: the mate owns the ball while it is still on
    // its way to him.
    EXPECT_EQ(ball->CurrentOwner, mate);

    // The passer recovers for at least half a second and until his kick animation is over.
    const float kickedAt = engine::Time::time;
    ASSERT_GT(FramesUntil([&] { return IsIn<GoToHomeMainState>(passer); }, 120), 0) << StateOf(passer);
    EXPECT_GE(engine::Time::time - kickedAt, 0.5f - kFrame);
    EXPECT_EQ(passer->Animator()->CurrentStateName(1), "New State");

    ASSERT_GT(FramesUntil([&] { return IsIn<ControlBallMainState>(mate); }, 300), 0) << StateOf(mate);
    EXPECT_EQ(ball->CurrentOwner, mate);
    EXPECT_EQ(home->ControllingPlayer, mate);
    EXPECT_EQ(home->ReceivingPlayer, nullptr);
    Frames(60);
    EXPECT_EQ(home->ControllingPlayer, mate) << "the passer's recovery must not take the ball off the receiver";
}

// The mate stands straight ahead at z = -8, so entering the kick must lead to PassBall at once,
// with no frame run. The tackle is checked in the same way, right after the event.
TEST_F(KickTest, TargetAheadSkipsTheTurnAndTheKickIgnoresTackles) {
    Player* kicker = AddHome({0, 0, -20});
    Player* mate = AddHome({0, 0, -8});
    StartAndWait();
    Kick(kicker, mate->Position(), mate);
    EXPECT_TRUE((IsIn<KickBallMainState, PassBall>(kicker))) << StateOf(kicker);
    EXPECT_EQ(kicker->Animator()->GetBool("IsShortPass"), true);
    EXPECT_EQ(kicker->Animator()->GetBool("IsLongPass"), false);
    kicker->Invoke_OnTackled();
    EXPECT_TRUE((IsIn<KickBallMainState, PassBall>(kicker))) << StateOf(kicker);
}

// Two turns in one test. The first runs to its end, from facing +z round to a mate at z = -30. The
// kicker then faces down the pitch, so for the second kick the target at z = 0 is the one behind
// him, and the tackle catches him before that turn is done.
TEST_F(KickTest, TurnsToATargetBehindAndCanBeTackledWhileTurning) {
    Player* kicker = AddHome({0, 0, -20});
    Player* mate = AddHome({0, 0, -30});
    StartAndWait();
    Kick(kicker, mate->Position(), mate);
    ASSERT_TRUE((IsIn<KickBallMainState, RotateToFaceTarget>(kicker))) << StateOf(kicker);
    EXPECT_EQ(ball->CurrentOwner, kicker);
    ASSERT_GT(FramesUntil([&] { return IsIn<KickBallMainState, PassBall>(kicker); }, 90), 0) << StateOf(kicker);
    EXPECT_TRUE(kicker->IsInfrontOfPlayer(mate->Position(), 15.0f));

    Kick(kicker, {0, 0, 0}, nullptr);
    ASSERT_TRUE((IsIn<KickBallMainState, RotateToFaceTarget>(kicker))) << StateOf(kicker);
    kicker->Invoke_OnTackled();
    EXPECT_TRUE(IsIn<TackledMainState>(kicker)) << StateOf(kicker);
    EXPECT_EQ(ball->CurrentOwner, nullptr);
}

TEST_F(KickTest, ATurnThatTakesTooLongIsGivenUpForBallControl) {
    Player* kicker = AddHome({0, 0, -20});
    StartAndWait();
    Kick(kicker, {0, 0, -40}, nullptr);
    // Set after the kick has begun, so the turn is under way but gets nowhere, and the time limit
    // is what ends it.
    kicker->RPGMovement()->RotationSpeed = 0.0f;
    const int frames = FramesUntil([&] { return !IsIn<KickBallMainState>(kicker); }, 200);
    ASSERT_GT(frames, 0);
    EXPECT_NEAR(static_cast<float>(frames) * kFrame, 1.5f, 2.0f * kFrame);
    EXPECT_TRUE(IsIn<ControlBallMainState>(kicker)) << StateOf(kicker);
    EXPECT_EQ(ball->CurrentOwner, kicker);
    EXPECT_EQ(home->ControllingPlayer, kicker);
}

// Without an animator no kick moment comes, so PassBall has nothing to end it: after 3 s, longer
// than the 2 s the other tests allow for the swing, he is still there. The wait instruction gets
// him out and leaves the team with no controlling player.
TEST_F(KickTest, WithoutTheKickMomentTheBallNeverLeaves) {
    PlayerOptions noAnimator;
    noAnimator.withAnimator = false;
    Player* kicker = AddHome({0, 0, -20}, noAnimator);
    Player* mate = AddHome({0, 0, -8});
    StartAndWait();
    Kick(kicker, mate->Position(), mate);
    const Vec3 ballAtFeet = ball->Position();
    Seconds(3.0f);
    EXPECT_TRUE((IsIn<KickBallMainState, PassBall>(kicker))) << StateOf(kicker);
    EXPECT_LT(engine::Vector3::Distance(ball->Position(), ballAtFeet), 0.01f);
    EXPECT_LT(engine::Vector3::Magnitude(ball->Velocity()), 0.1f);
    EXPECT_TRUE(IsIn<WaitMainState>(mate));
    kicker->Invoke_OnInstructedToWait();
    EXPECT_TRUE(IsIn<WaitMainState>(kicker));
    EXPECT_EQ(home->ControllingPlayer, nullptr);
}

// The stealer enters ball control once the swing has begun and becomes the owner. The kicker still
// goes on to recover, but the ball keeps its new owner, the mate is not told to receive and no
// pass is recorded.
TEST_F(KickTest, BallTakenDuringTheSwingIsNotKickedOffTheOtherPlayersFeet) {
    Player* kicker = AddHome({0, 0, -20});
    Player* mate = AddHome({0, 0, -8});
    Player* stealer = AddAway({1.0f, 0, -17.0f});
    StartAndWait();
    Kick(kicker, mate->Position(), mate);
    ASSERT_TRUE((IsIn<KickBallMainState, PassBall>(kicker))) << StateOf(kicker);
    Enter<ControlBallMainState>(stealer);
    ASSERT_GT(FramesUntil([&] { return IsIn<KickBallMainState, RecoverFromKick>(kicker); }, 120), 0)
        << StateOf(kicker);
    EXPECT_EQ(ball->CurrentOwner, stealer);
    EXPECT_TRUE(IsIn<WaitMainState>(mate)) << "no pass is on its way";
    EXPECT_EQ(kicker->PrevPassReceiver(), nullptr);
    Frames(30);
    EXPECT_TRUE(IsIn<ControlBallMainState>(stealer)) << StateOf(stealer);
}

TEST_F(KickTest, ShotIsTakenAtTheKickMoment) {
    Player* shooter = AddHome({0, 0, 32});
    StartAndWait();
    // The same 1.4 ahead of the player as in Kick, which leaves 11.6 to the away goal at z = 45.
    PlaceBall({0, 0, 33.4f});
    std::optional<::Shot> shot;
    // CanScore fills in the shot that is then stored for the kick; if it refuses, the test stops
    // here, as there would be nothing to take.
    ASSERT_TRUE(shooter->CanScore(shot, false, true));
    shooter->KickDecision = KickDecisions::Shot;
    shooter->Shot = shot;
    Enter<KickBallMainState>(shooter);
    ASSERT_GT(FramesUntil([&] { return IsIn<KickBallMainState, RecoverFromKick>(shooter); }, 120), 0)
        << StateOf(shooter);
    const Vec3 velocity = ball->Velocity();
    EXPECT_GT(velocity.z, 5.0f) << "the ball flies at the goal";
}

// The receiver's pace: arrive when the ball does, never slower than a jog; sprint when a jog is too
// slow even with the 5 s of grace; cut the ball off when even a sprint is too slow. Jog 4.2, sprint 6.8.
struct ReceiveCase {
    const char* name;
    float distance;
    float ballTime;
    float speed;
    bool sprinting;
    bool intercepting;
};

class ReceivePaceTest : public InFieldScene, public ::testing::WithParamInterface<ReceiveCase> {};

// The target lies straight up the pitch from the receiver's z = -30, so the case's distance is the
// whole run. The pace is read with no frame run, so it must be set on entering the state.
TEST_P(ReceivePaceTest, RunsAtThePaceThePassNeeds) {
    const ReceiveCase& c = GetParam();
    Player* receiver = AddHome({-20, 0, -30});
    StartAndWait();
    PlaceBall({20, 0, 30});
    receiver->OnInstructedToReceiveBall.Invoke(c.ballTime, Vec3{-20, 0, -30 + c.distance});
    ASSERT_TRUE((IsIn<ReceiveBallMainState, SteerToReceiveTarget>(receiver))) << StateOf(receiver);
    const auto* steer = Machine(receiver).GetState<ReceiveBallMainState>()->GetState<SteerToReceiveTarget>();
    EXPECT_NEAR(receiver->RPGMovement()->Speed, c.speed, 1e-3f);
    EXPECT_EQ(steer->IsSprinting(), c.sprinting);
    EXPECT_EQ(steer->IsIntercepting(), c.intercepting);
    EXPECT_TRUE(receiver->RPGMovement()->Steer);
}

INSTANTIATE_TEST_SUITE_P(
    Passes, ReceivePaceTest,
    ::testing::Values(ReceiveCase{"CloseJogsAtLeast", 4.0f, 2.0f, 4.2f, false, false},
                      ReceiveCase{"ArrivesWithTheBall", 12.0f, 2.0f, 6.0f, false, false},
                      ReceiveCase{"TooFarEvenSprintingCutsItOff", 50.0f, 1.0f, 6.8f, true, true},
                      ReceiveCase{"AlreadyThereJogs", 0.0f, 0.0f, 4.2f, false, false}),
    [](const ::testing::TestParamInfo<ReceiveCase>& info) { return std::string(info.param.name); });

// The ball lies far off at (20, 0, 20), so the time limit is what ends the state. The spot is 4 m
// away, about a second at a jog; the rest of the time is spent waiting there.
TEST_F(KickTest, ReceiverGivesUpFiveSecondsAfterTheFlightTimeAndChases) {
    Player* receiver = AddHome({-10, 0, -10});
    StartAndWait();
    PlaceBall({20, 0, 20});
    const float told = engine::Time::time;
    receiver->OnInstructedToReceiveBall.Invoke(1.0f, Vec3{-10, 0, -6});
    EXPECT_EQ(home->ReceivingPlayer, receiver);
    ASSERT_GT(FramesUntil([&] { return IsIn<ReceiveBallMainState, WaitForBallAtReceiveTarget>(receiver); }, 180), 0);
    ASSERT_GT(FramesUntil([&] { return !IsIn<ReceiveBallMainState>(receiver); }, 600), 0);
    const float waited = engine::Time::time - told;
    EXPECT_GE(waited, 1.0f + ReceiveBallMainState::ExtraWaitTime - kFrame);
    // The limit is 1 + 5 = 6 s, but up to one decision tick of 0.5 s may pass before it is
    // noticed, so leaving is accepted until about 6.5 s.
    EXPECT_LE(waited, 1.0f + ReceiveBallMainState::ExtraWaitTime + kAiTick + 2 * kFrame);
    EXPECT_TRUE(IsIn<ChaseBallMainState>(receiver)) << StateOf(receiver);
    EXPECT_EQ(home->ReceivingPlayer, nullptr);
}

TEST_F(KickTest, ReceiverLeavesWhenItsTeamLosesTheBallOrIsToldToWait) {
    Player* receiver = AddHome({-10, 0, -10});
    StartAndWait();
    receiver->OnInstructedToReceiveBall.Invoke(2.0f, Vec3{-10, 0, -4});
    Frames(10);
    receiver->Invoke_OnTeamLostControl();
    EXPECT_TRUE(IsIn<GoToHomeMainState>(receiver)) << StateOf(receiver);
    EXPECT_EQ(home->ReceivingPlayer, nullptr);

    // Told again while going home, so the instruction is answered from that state as well as from
    // Wait. Ten frames are a sixth of a second, so he is still on his run when he is told to wait,
    // and the steering must be switched off.
    receiver->OnInstructedToReceiveBall.Invoke(2.0f, Vec3{-10, 0, -4});
    Frames(10);
    receiver->Invoke_OnInstructedToWait();
    EXPECT_TRUE(IsIn<WaitMainState>(receiver)) << StateOf(receiver);
    EXPECT_FALSE(receiver->RPGMovement()->Steer);
}

} // namespace
} // namespace infieldtest
