// The user's side: the chaser and the dribbler under the stick and the buttons, fed through the
// input system from a scripted source.
#include <cmath>
#include <string>

#include "InFieldScene.h"
#include "common/KickDecisions.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "match/ai/infield/ChaseBallMainState.h"
#include "match/ai/infield/ControlBallMainState.h"
#include "match/ai/infield/GoToHomeMainState.h"
#include "match/ai/infield/InFieldStateSupport.h"
#include "match/ai/infield/KickBallMainState.h"
#include "match/ai/infield/ReceiveBallMainState.h"
#include "match/entities/Ball.h"
#include "match/entities/PlayerInfoWidget.h"
#include "match/entities/RPGMovement.h"
#include "match/entities/Team.h"

namespace infieldtest {
namespace {

using engine::Vec3;
using namespace infield;

// Puts the home side under the user and drives it by scripted axes, buttons and key taps, then
// reads the outcome from the players' states, movement, info widgets and the ball. A test places
// players and ball, calls StartAndWait, brings a player into the chase by events or straight into
// ball control through GiveBall, and only then changes the input. Input set between frames shows
// its effect after frames have been run, so each change is followed by Frames, Seconds or
// FramesUntil before the checks.
class UserControlTest : public InFieldScene {
protected:
    void SetUp() override {
        InFieldScene::SetUp();
        home->SetIsUserControlled(true);
    }
    // Pushes the stick; the states see it from the next frame on.
    void Stick(float horizontal, float vertical) {
        input.SetAxis("Horizontal", horizontal);
        input.SetAxis("Vertical", vertical);
    }
    // Takes the speed from the character controller's velocity, leaving out y, so it tells how
    // fast the player really moves over the pitch, while RPGMovement's Speed holds what the state
    // asked for.
    static float FlatSpeed(const Player* player) {
        const Vec3 v = player->GetComponent<engine::CharacterController>()->velocity();
        return std::hypot(v.x, v.z);
    }
    // Skips the chase: the ball is laid 1.4 in front of the player and the control state is
    // entered directly. A player at (0, 0, -20) facing +z gets the ball at (0, 0, -18.6). The spot
    // depends on his facing at the time of the call, so place and turn him first.
    Player* GiveBall(Player* player) {
        PlaceBall(player->Position() + player->transform().forward() * 1.4f);
        Enter<ControlBallMainState>(player);
        return player;
    }
};

struct StickCase {
    const char* name;
    float horizontal;
    float vertical;
    Vec3 direction;
};

class StickMappingTest : public UserControlTest, public ::testing::WithParamInterface<StickCase> {};

// The stick is read in the pitch's frame, not the camera's: up the stick is -x, right is +z.
TEST_P(StickMappingTest, StickGivesAFixedPitchDirection) {
    const StickCase& c = GetParam();
    Stick(c.horizontal, c.vertical);
    Frames(1);
    const Vec3 direction = StickDirection();
    EXPECT_NEAR(direction.x, c.direction.x, 1e-5f);
    // Compared exactly, unlike x and z: the stick has no part that points off the pitch, so y has
    // to be a plain zero.
    EXPECT_EQ(direction.y, 0.0f);
    EXPECT_NEAR(direction.z, c.direction.z, 1e-5f);
}

// The last argument names each case after its name field, so those names must be unique and hold
// only letters, digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Stick, StickMappingTest,
                         ::testing::Values(StickCase{"FullLeft", -1, 0, {0, 0, -1}}, StickCase{"FullRight", 1, 0, {0, 0, 1}},
                                           StickCase{"FullUp", 0, 1, {-1, 0, 0}}, StickCase{"FullDown", 0, -1, {1, 0, 0}},
                                           StickCase{"Centred", 0, 0, {0, 0, 0}}),
                         [](const ::testing::TestParamInfo<StickCase>& info) { return std::string(info.param.name); });

TEST_F(UserControlTest, ChaserFollowsTheStickAndSprintsWhileSprintIsHeld) {
    Player* chaser = AddHome({0, 0, -10});
    // About 36 from the chaser and on the +x side, while the stick will send him towards -x, so
    // the chase cannot end with him reaching the ball halfway through the checks.
    PlaceBall({20, 0, 20});
    StartAndWait();
    chaser->Invoke_OnInstructedGoToHome();
    chaser->Invoke_OnBecameTheClosestPlayerToBall();
    ASSERT_TRUE((IsIn<ChaseBallMainState, ManualChase>(chaser))) << StateOf(chaser);
    EXPECT_TRUE(IsShown(chaser->PlayerControlInfoWidget()));
    // He is still far from the ball here, so this field must follow the user's chaser before any
    // touch of the ball.
    EXPECT_EQ(ball->sonKullanici, chaser);

    // Stick released: the user's player stands still.
    const Vec3 start = chaser->Position();
    Frames(30);
    EXPECT_FALSE(chaser->RPGMovement()->Steer);
    EXPECT_EQ(chaser->Position(), start);

    // Stick up: the player turns towards -x and runs at a jog.
    Stick(0, 1);
    // Two seconds cover both the turn and the run-up to full jog; the checks below need the
    // settled speed and a facing within about 18 degrees of -x (cosine 0.95).
    Seconds(2.0f);
    EXPECT_TRUE(chaser->RPGMovement()->Steer);
    EXPECT_FLOAT_EQ(chaser->RPGMovement()->Speed, chaser->ActualJogSpeed);
    EXPECT_GT(engine::Vector3::Dot(chaser->transform().forward(), Vec3{-1, 0, 0}), 0.95f);
    EXPECT_LT(chaser->Position().x, start.x - 3.0f);
    EXPECT_NEAR(FlatSpeed(chaser), chaser->ActualJogSpeed, 0.05f);

    input.HoldButton("Sprint");
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(chaser->RPGMovement()->Speed, chaser->ActualSprintSpeed);
    EXPECT_NEAR(FlatSpeed(chaser), chaser->ActualSprintSpeed, 0.05f);

    input.ReleaseButton("Sprint");
    // Two frames are enough for the requested speed to drop back. The real speed is not checked
    // here, as the body gets no time to slow down.
    Frames(2);
    EXPECT_FLOAT_EQ(chaser->RPGMovement()->Speed, chaser->ActualJogSpeed);

    Stick(0, 0);
    Frames(2);
    EXPECT_FALSE(chaser->RPGMovement()->Steer);
    // Letting go of the stick stops the legs but does not end the chase.
    EXPECT_TRUE((IsIn<ChaseBallMainState, ManualChase>(chaser)));
}

TEST_F(UserControlTest, HoldingThePassButtonRunsTheChaserToTheBallOnItsOwn) {
    Player* chaser = AddHome({0, 0, -10});
    // About 8.5 away on the diagonal. The stick stays centred throughout, so only the held button
    // can account for the run.
    PlaceBall({6, 0, -4});
    StartAndWait();
    chaser->Invoke_OnInstructedGoToHome();
    chaser->Invoke_OnBecameTheClosestPlayerToBall();
    input.HoldButton("ShortPass/Press");
    ASSERT_GT(FramesUntil([&] { return IsIn<ControlBallMainState>(chaser); }, 300), 0) << StateOf(chaser);
    EXPECT_TRUE((IsIn<ControlBallMainState, ManualControl>(chaser)));
    EXPECT_EQ(ball->CurrentOwner, chaser);
}

TEST_F(UserControlTest, ReleasingThePassButtonStopsTheRunToTheBall) {
    Player* chaser = AddHome({0, 0, -10});
    // Some 28 away, far enough for the run to be still under way when the button is released after
    // a second.
    PlaceBall({20, 0, 10});
    StartAndWait();
    chaser->Invoke_OnInstructedGoToHome();
    chaser->Invoke_OnBecameTheClosestPlayerToBall();
    input.HoldButton("ShortPass/Press");
    Seconds(1.0f);
    EXPECT_TRUE(chaser->RPGMovement()->Steer);
    input.ReleaseButton("ShortPass/Press");
    Frames(2);
    EXPECT_FALSE(chaser->RPGMovement()->Steer);
    // Taken after the two frames in which the run ends, so the exact comparison below sees only a
    // player at rest.
    const Vec3 stopped = chaser->Position();
    Frames(30);
    EXPECT_EQ(chaser->Position(), stopped);
}

// Follows one pass through both players' states: control and kick for the passer, then receive and
// control for the mate. The mate stands 2 aside and 10 ahead, about 11 degrees off the passer's
// line, so facing alone is enough to pick him.
TEST_F(UserControlTest, XNearATeamMatePlaysAPassThatTheTeamMateReceivesAndTakesOver) {
    Player* passer = AddHome({0, 0, -20});
    Player* mate = AddHome({2, 0, -10});
    StartAndWait();
    mate->Invoke_OnInstructedGoToHome();
    GiveBall(passer);
    ASSERT_TRUE((IsIn<ControlBallMainState, ManualControl>(passer))) << StateOf(passer);
    Frames(5);

    // Stick released: the pass goes the way the passer faces, to the team-mate there.
    input.TapKey(engine::KeyCode::X);
    ASSERT_GT(FramesUntil([&] { return IsIn<KickBallMainState>(passer); }, 5), 0) << StateOf(passer);
    EXPECT_EQ(passer->KickDecision, KickDecisions::Pass);
    ASSERT_TRUE(passer->Pass.has_value());
    EXPECT_EQ(passer->Pass->Receiver, mate);
    // The marker leaves the passer with the kick, and must show on the mate once he has the ball.
    EXPECT_FALSE(IsShown(passer->PlayerControlInfoWidget()));

    // The two waits are in order: the mate must be seen receiving before he is seen in control, so
    // a ball that merely rolled to him would not pass.
    ASSERT_GT(FramesUntil([&] { return IsIn<ReceiveBallMainState>(mate); }, 120), 0) << StateOf(mate);
    ASSERT_GT(FramesUntil([&] { return IsIn<ControlBallMainState>(mate); }, 300), 0) << StateOf(mate);
    EXPECT_TRUE((IsIn<ControlBallMainState, ManualControl>(mate)));
    EXPECT_EQ(ball->CurrentOwner, mate);
    EXPECT_EQ(ball->sonKullanici, mate);
    EXPECT_TRUE(IsShown(mate->PlayerControlInfoWidget()));
}

TEST_F(UserControlTest, DribblerTurnsTowardsTheStickWithTheArrowShowing) {
    Player* dribbler = AddHome({0, 0, -20});
    StartAndWait();
    GiveBall(dribbler);
    Stick(1, 0); // +z, where he already faces
    Frames(1);
    // A full half turn is the hardest case for keeping the ball; the ownership check further down
    // makes sure it is not lost on the way.
    Stick(-1, 0); // turn right round, to -z
    Seconds(2.0f);
    EXPECT_TRUE(IsShown(dribbler->PlayerDirectionInfoWidget()));
    EXPECT_GT(engine::Vector3::Dot(dribbler->transform().forward(), Vec3{0, 0, -1}), 0.95f);
    const engine::Transform& arrow = dribbler->PlayerDirectionInfoWidget()->Root()->transform();
    // Looser than the check on the body: 0.5 lets the arrow be up to 60 degrees off the stick's
    // direction.
    EXPECT_GT(engine::Vector3::Dot(arrow.forward(), Vec3{0, 0, -1}), 0.5f);
    EXPECT_EQ(ball->CurrentOwner, dribbler);

    Stick(0, 0);
    Frames(2);
    EXPECT_FALSE(IsShown(dribbler->PlayerDirectionInfoWidget()));
    EXPECT_FALSE(dribbler->RPGMovement()->Steer);
}

struct ShotCase {
    const char* name;
    Vec3 position;
    bool shoots;
};

class UserShotTest : public UserControlTest, public ::testing::WithParamInterface<ShotCase> {};

// M shoots only within 60 of the opponent goal (at z = 45).
TEST_P(UserShotTest, MShootsOnlyWithinRange) {
    const ShotCase& c = GetParam();
    Player* dribbler = AddHome(c.position);
    StartAndWait();
    GiveBall(dribbler);
    Frames(2);
    input.TapKey(engine::KeyCode::M);
    // Gives the tap time to be read and the state to change; the far case uses the same wait, so
    // staying in control there means the shot was refused and not just late.
    Frames(2);
    if (c.shoots) {
        EXPECT_TRUE(IsIn<KickBallMainState>(dribbler)) << StateOf(dribbler);
        EXPECT_EQ(dribbler->KickDecision, KickDecisions::Shot);
    } else {
        EXPECT_TRUE((IsIn<ControlBallMainState, ManualControl>(dribbler))) << StateOf(dribbler);
    }
}

// Distances to the goal at z = 45 are 25, 58 and 65. The ball lies 1.4 nearer than the player,
// which leaves each case on the same side of 60, so the cases hold whether the range is taken from
// the player or from the ball.
INSTANTIATE_TEST_SUITE_P(Range, UserShotTest,
                         ::testing::Values(ShotCase{"Near", {0, 0, 20}, true}, ShotCase{"JustInside", {0, 0, -13}, true},
                                           ShotCase{"FarOut", {0, 0, -20}, false}),
                         [](const ::testing::TestParamInfo<ShotCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace infieldtest
