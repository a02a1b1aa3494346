// On the ball: what taking and losing the ball does to the player, the ball and the team, and the
// computer dribbler's choices between dribbling, bursting forward, passing and shooting.
#include <functional>
#include <string>

#include "InFieldScene.h"
#include "common/KickDecisions.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "match/ai/infield/ControlBallMainState.h"
#include "match/ai/infield/GoToHomeMainState.h"
#include "match/ai/infield/KickBallMainState.h"
#include "match/ai/infield/ReceiveBallMainState.h"
#include "match/ai/infield/TackledMainState.h"
#include "match/ai/infield/WaitMainState.h"
#include "match/entities/Ball.h"
#include "match/entities/Goal.h"
#include "match/entities/RPGMovement.h"
#include "match/entities/Team.h"

namespace infieldtest {
namespace {

using engine::Vec3;
using namespace infield;

// Puts a player straight into ball control with Enter, without a chase, then steps frames and
// checks three things that must agree: the player's state, the ball's owner and the team's
// ControllingPlayer. Each test adds its players first, calls StartAndWait, and only then gives the
// ball. Timed tests go through SecondsUntilKick, which stops at any exit from ball control, so
// they check afterwards that the exit really was a kick of the right kind.
class ControlBallTest : public InFieldScene {
protected:
    // A computer player given the ball where he stands.
    Player* GiveBall(Player* player) {
        // The ball starts at his feet, 1.4 ahead along his facing: a player at (-10, 0, -20)
        // facing +x gets it at (-8.6, 0, -20).
        PlaceBall(player->Position() + player->transform().forward() * 1.4f);
        Enter<ControlBallMainState>(player);
        return player;
    }
    // Steps until the player leaves ball control; the seconds it took, or -1.
    float SecondsUntilKick(Player* player, float maxSeconds, const std::function<void()>& eachFrame = {}) {
        const int frames = FramesUntil(
            [&] {
                // The hook runs before the state check, so a marker is moved on each evaluation,
                // including the one that finds the kick.
                if (eachFrame) eachFrame();
                return !IsIn<ControlBallMainState>(player);
            },
            static_cast<int>(maxSeconds / kFrame));
        // A timeout becomes -1, so callers can tell it from a real duration by asserting that the
        // result is above zero.
        return frames < 0 ? -1.0f : static_cast<float>(frames) * kFrame;
    }
};

TEST_F(ControlBallTest, TakingTheBallScalesTurningAndLosingItRestoresEverything) {
    PlayerOptions options;
    options.speedRating = 2.0f;
    Player* player = AddHome({-10, 0, -10}, options);
    StartAndWait();
    // Read before the ball is given, because taking it changes this value. The assertion below
    // ties it to ActualRotationSpeed, the figure the exit has to restore.
    const float turning = player->RPGMovement()->RotationSpeed;
    ASSERT_FLOAT_EQ(turning, player->ActualRotationSpeed);

    GiveBall(player);
    EXPECT_TRUE((IsIn<ControlBallMainState, AutomaticControl>(player)));
    EXPECT_FLOAT_EQ(player->RPGMovement()->RotationSpeed, turning * 2.0f);
    EXPECT_FLOAT_EQ(player->RPGMovement()->Speed, 4.0f) << "a computer dribbler runs at the base speed";
    EXPECT_EQ(ball->CurrentOwner, player);
    EXPECT_TRUE(ball->Rigidbody->isKinematic());
    EXPECT_EQ(home->ControllingPlayer, player);

    Frames(10);
    // No frame is stepped between this call and the checks, so leaving ball control must undo
    // everything within the instruction itself. Speed goes from the dribbling 4.0 to the player's
    // own jog speed.
    player->Invoke_OnInstructedToWait();
    EXPECT_TRUE(IsIn<WaitMainState>(player));
    EXPECT_FLOAT_EQ(player->RPGMovement()->RotationSpeed, player->ActualRotationSpeed);
    EXPECT_FLOAT_EQ(player->RPGMovement()->Speed, player->ActualJogSpeed);
    EXPECT_EQ(ball->CurrentOwner, nullptr);
    EXPECT_FALSE(ball->Rigidbody->isKinematic());
    EXPECT_TRUE(ball->IsAutoRotatingBall());
    EXPECT_EQ(home->ControllingPlayer, nullptr);
    EXPECT_FALSE(IsShown(player->PlayerControlInfoWidget()));
    EXPECT_FALSE(IsShown(player->PlayerNameInfoWidget()));
}

TEST_F(ControlBallTest, TackledDribblerGoesDownAndLetsTheBallGo) {
    Player* player = AddHome({-10, 0, -10});
    StartAndWait();
    GiveBall(player);
    Frames(5);
    // Nobody takes the ball over here, so both the owner and the controlling player must end up
    // null, not merely changed.
    player->Invoke_OnTackled();
    EXPECT_TRUE(IsIn<TackledMainState>(player)) << StateOf(player);
    EXPECT_EQ(ball->CurrentOwner, nullptr);
    EXPECT_EQ(home->ControllingPlayer, nullptr);
}

// A chaser who reaches a held ball within his control reach but outside his tackling reach takes it;
// the player who had it must then let it go rather than keep pulling it back to his own feet.
TEST_F(ControlBallTest, DribblerWhoseBallIsTakenWithoutATackleLetsItGo) {
    Player* dribbler = AddHome({-10, 0, -10});
    Player* stealer = AddAway({-9, 0, -7.6f});
    StartAndWait();
    GiveBall(dribbler);
    Frames(1);
    // The stealer takes control directly and no tackle event is raised. The dribbler can only
    // learn of the loss from the ball itself, which is why frames are stepped before his state is
    // read.
    Enter<ControlBallMainState>(stealer);
    Frames(2);
    EXPECT_TRUE(IsIn<GoToHomeMainState>(dribbler)) << StateOf(dribbler);
    EXPECT_TRUE(IsIn<ControlBallMainState>(stealer)) << StateOf(stealer);
    EXPECT_EQ(ball->CurrentOwner, stealer);
    // A normal exit from control frees the ball and turns its auto-rotation back on. Here the
    // dribbler leaves after the stealer has entered, so his exit must not undo what the new holder
    // has set up.
    EXPECT_TRUE(ball->Rigidbody->isKinematic());
    EXPECT_FALSE(ball->IsAutoRotatingBall());
    EXPECT_EQ(home->ControllingPlayer, nullptr);
    EXPECT_EQ(away->ControllingPlayer, stealer);
    // Had both players gone on placing the ball, it would not stay at the stealer's feet; thirty
    // frames give such a tug-of-war time to show.
    Frames(30);
    const Vec3 atStealersFeet =
        stealer->Position() + stealer->transform().forward() * (stealer->Radius() + stealer->BallContrallableDistance());
    EXPECT_NEAR(ball->NormalizedPosition().x, atStealersFeet.x, 1e-3f);
    EXPECT_NEAR(ball->NormalizedPosition().z, atStealersFeet.z, 1e-3f);
}

TEST_F(ControlBallTest, ComputerDribblesAtTheOpponentGoalWhileNobodyIsFreeForAPass) {
    // Facing +x, he has to turn towards the goal before he can close in on it.
    Player* player = AddHome({-10, 0, -20}, PlayerOptions{.facing = Vec3{1, 0, 0}});
    StartAndWait();
    GiveBall(player);
    const float before = engine::Vector3::Distance(player->Position(), awayGoal->Position());
    Seconds(6.0f);
    EXPECT_TRUE(IsIn<ControlBallMainState>(player)) << StateOf(player);
    // Six seconds at the base speed of 4 cover about 24, so asking for 10 leaves room for the
    // turn. The 0.95 below allows him to be about 18 degrees off the line to goal.
    EXPECT_LT(engine::Vector3::Distance(player->Position(), awayGoal->Position()), before - 10.0f);
    const Vec3 toGoal = engine::Vector3::Normalized(awayGoal->Position() - player->Position());
    EXPECT_GT(engine::Vector3::Dot(player->transform().forward(), toGoal), 0.95f);
}

// Far from goal the dribbler keeps the ball for a random 0.5 s to 5 s, unless an opponent closes in.
struct HoldCase {
    const char* name;
    bool marked;
    // Both bounds are in seconds from being given the ball, and both are inclusive.
    float earliest;
    float latest;
};

class PassTimingTest : public ControlBallTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(PassTimingTest, PassesToTheFreeTeamMateAfterHoldingOrWhenMarked) {
    const HoldCase& c = GetParam();
    Player* passer = AddHome({0, 0, -20});
    Player* mate = AddHome({9, 0, -16});
    // Fifty away from the passer, he plays no part unless the case marks the dribbler.
    Player* marker = AddAway({0, 0, 30});
    StartAndWait();
    // Takes the mate out of the waiting state that StartAndWait left him in. Otherwise the last
    // check, which accepts waiting, would pass even if he had never heard of the pass.
    mate->Invoke_OnInstructedGoToHome();
    GiveBall(passer);

    // The marker sticks to the dribbler's back.
    auto mark = [&] {
        // Placed afresh every frame, since the dribbler keeps moving and would otherwise leave him
        // behind.
        if (c.marked) marker->SetPosition(passer->Position() - passer->transform().forward() * 0.9f);
    };
    // Marks him once before timing starts, so that the first decision already finds an opponent
    // close.
    mark();
    const float seconds = SecondsUntilKick(passer, 8.0f, mark);
    ASSERT_GT(seconds, 0.0f) << "never passed";
    EXPECT_GE(seconds, c.earliest);
    EXPECT_LE(seconds, c.latest);
    EXPECT_TRUE(IsIn<KickBallMainState>(passer)) << StateOf(passer);
    EXPECT_EQ(passer->KickDecision, KickDecisions::Pass);
    ASSERT_TRUE(passer->Pass.has_value());
    EXPECT_EQ(passer->Pass->Receiver, mate);
    EXPECT_TRUE(IsIn<WaitMainState>(mate) || IsIn<infield::ReceiveBallMainState>(mate)) << StateOf(mate);
}

// The upper bounds add one decision tick, because a hold that runs out between ticks is acted on
// at the next, plus two frames of stepping slack. The lower bound gives one frame for counting in
// whole frames.
INSTANTIATE_TEST_SUITE_P(Holding, PassTimingTest,
                         ::testing::Values(HoldCase{"Unmarked", false, 0.5f - kFrame, 5.0f + kAiTick + 2 * kFrame},
                                           HoldCase{"Marked", true, 0.0f, kAiTick + 2 * kFrame}),
                         [](const ::testing::TestParamInfo<HoldCase>& info) { return std::string(info.param.name); });

TEST_F(ControlBallTest, NearTheOpponentGoalTheComputerShootsAndNeverPasses) {
    Player* shooter = AddHome({0, 0, 33});
    // Under 7 from the shooter and unmarked, so a pass is there to be chosen and its absence means
    // something.
    Player* mate = AddHome({6, 0, 36});
    StartAndWait();
    // Still being on his way home at the end shows that no pass was announced to him.
    mate->Invoke_OnInstructedGoToHome();
    GiveBall(shooter);
    ASSERT_GT(SecondsUntilKick(shooter, 10.0f), 0.0f) << "never shot";
    EXPECT_TRUE(IsIn<KickBallMainState>(shooter)) << StateOf(shooter);
    EXPECT_EQ(shooter->KickDecision, KickDecisions::Shot);
    ASSERT_TRUE(shooter->Shot.has_value());
    EXPECT_NEAR(shooter->Shot->ToPosition.z, awayGoal->Position().z, 1e-3f);
    EXPECT_TRUE(IsIn<GoToHomeMainState>(mate)) << "nobody was told to expect a pass";
}

// Somebody standing in the dribbler's way makes him burst forward sooner or later; with the road clear
// he never sprints.
class ForwardRunTest : public ControlBallTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ForwardRunTest, BurstsForwardOnlyWhenSomebodyIsInTheWay) {
    const bool blocked = GetParam();
    Player* dribbler = AddHome({0, 0, -10});
    // Blocked puts the opponent 6 straight ahead of the dribbler; clear puts him 15 to the side at
    // the same depth.
    AddAway({blocked ? 0.0f : 15.0f, 0, -4});
    StartAndWait();
    GiveBall(dribbler);
    bool sprinted = false;
    // Stops early if he leaves ball control, since a speed set by another state would say nothing
    // about dribbling.
    for (int i = 0; i < static_cast<int>(6.0f / kFrame) && IsIn<ControlBallMainState>(dribbler); ++i) {
        Frames(1);
        // Latched, because a burst may be over long before the six seconds are.
        sprinted = sprinted || dribbler->RPGMovement()->Speed == dribbler->ActualSprintSpeed;
    }
    EXPECT_EQ(sprinted, blocked);
}

INSTANTIATE_TEST_SUITE_P(Road, ForwardRunTest, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
    return std::string(info.param ? "Blocked" : "Clear");
});

} // namespace
} // namespace infieldtest
