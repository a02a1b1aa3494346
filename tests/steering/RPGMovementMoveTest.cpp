/*
 * Checks how the match player's steering turns a direction and a speed into movement through the
 * character controller, one update per frame of 1/60 s. In each update the speed first ramps
 * towards Speed, may then be cut for moving off the facing direction, and the result gives that
 * frame's distance. The allowed ramp grows with the time since the scene started, so expected
 * speeds depend on how many frames have already run. For this reason the loops over several cases
 * build a fresh scene for each one where time or position matters. Most expected values are worked
 * out by hand from the frame length.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "PlayerFixture.h"

using namespace engine;
using namespace steeringtest;

namespace {

class RPGMovementMove : public PlayerTest {};

TEST_F(RPGMovementMove, StartsIdleWithTheControllerOfItsObject) {
    EXPECT_EQ(movement->CharacterController.Get(), controller);
    EXPECT_FLOAT_EQ(movement->Acceleration, 1.0f);
    EXPECT_FLOAT_EQ(movement->Agility, 1.0f);
    EXPECT_FLOAT_EQ(movement->RotationSpeed, 3.0f);
    EXPECT_FLOAT_EQ(movement->Speed, 4.0f);
    EXPECT_FLOAT_EQ(movement->CurrentSpeed, 0.0f);
    EXPECT_FALSE(movement->LimitPlayerRotation);
    EXPECT_FALSE(movement->Steer);
    EXPECT_FALSE(movement->Track);

    // Aimed but not switched on: nothing moves or turns.
    movement->SetMoveDirection(Vector3::right);
    movement->SetRotateFaceDirection(Vector3::right);
    // Half a second with both switches off: the speed does not ramp either, although Speed is 4.
    Frames(30);
    EXPECT_TRUE(VecNear(Position(), Vector3::zero, 1e-6f));
    EXPECT_NEAR(HeadingDegrees(player->transform().rotation()), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(movement->CurrentSpeed, 0.0f);
}

TEST_F(RPGMovementMove, InitKeepsEverythingButAgility) {
    // The second argument, 7, is not taken over: Agility stays at 1. CurrentSpeed is left alone as
    // well, so the player still has to ramp up to the new Speed.
    movement->Init(2.0f, 7.0f, 5.0f, 6.0f);
    EXPECT_FLOAT_EQ(movement->Acceleration, 2.0f);
    EXPECT_FLOAT_EQ(movement->Agility, 1.0f);
    EXPECT_FLOAT_EQ(movement->RotationSpeed, 5.0f);
    EXPECT_FLOAT_EQ(movement->Speed, 6.0f);
    EXPECT_FLOAT_EQ(movement->CurrentSpeed, 0.0f);
}

TEST_F(RPGMovementMove, TargetsAreAimedAlongTheGroundFromWhereThePlayerStands) {
    player->transform().SetPosition({1.0f, 0.0f, 2.0f});
    struct Case {
        Vec3 target;
        Vec3 expected;
    };
    // From (1, 0, 2) the first target is (3, 10, 4) away; dropping the height leaves (3, 0, 4),
    // which is stored at its full length of 5 and not normalised.
    const Case cases[] = {
        {{4.0f, 10.0f, 6.0f}, {3.0f, 0.0f, 4.0f}},  // a point above: still a horizontal run
        {{-2.0f, -5.0f, 2.0f}, {-3.0f, 0.0f, 0.0f}}, // and one below
        {{1.0f, 3.0f, 2.0f}, {0.0f, 0.0f, 0.0f}},   // straight overhead: nowhere to go
    };
    // Both setters get the same target, so moving and facing must flatten it in the same way.
    for (const Case& c : cases) {
        movement->SetMoveTarget(c.target);
        movement->SetRotateFacePosition(c.target);
        EXPECT_TRUE(VecNear(movement->MovementDirection, c.expected, 1e-6f)) << Show(c.target);
        EXPECT_TRUE(VecNear(movement->RotationDirection, c.expected, 1e-6f)) << Show(c.target);
    }
}

TEST_F(RPGMovementMove, KeepsGoingPastATargetAimedAtOnce) {
    // The target is turned into a direction at the time of the call and not kept. The player
    // passes the point at 0.5 m during the eighth frame and runs on to 30 × 4/60 = 2 m.
    movement->SetMoveTarget({0.5f, 0.0f, 0.0f});
    SteerAtFullSpeed(movement->MovementDirection);
    Frames(30); // half a second at 4 m/s
    EXPECT_TRUE(VecNear(Position(), {2.0f, 0.0f, 0.0f}, 1e-3f));
    EXPECT_TRUE(VecNear(movement->MovementDirection, {0.5f, 0.0f, 0.0f}, 1e-6f));
}

// With Acceleration a, frame k (time k/60) may change the speed by a·k/60, so from a standstill the
// speed after n frames is a·n(n+1)/120 until it reaches Speed.
struct RampCase {
    float acceleration;
    int frames;
    // The closed form from above, capped at the default Speed of 4.
    float expectedSpeed;
    friend std::ostream& operator<<(std::ostream& out, const RampCase& c) {
        return out << "acceleration " << c.acceleration << ", " << c.frames << " frames";
    }
};

class RPGMovementRamp : public PlayerTest, public ::testing::WithParamInterface<RampCase> {};

TEST_P(RPGMovementRamp, RampsByAccelerationTimesTheTimeSinceStart) {
    const RampCase c = GetParam();
    movement->Acceleration = c.acceleration;
    movement->SetMoveDirection({0.0f, 0.0f, 1.0f});
    movement->SetSteeringOn();

    // The distance has to be summed frame by frame, because the speed changes in each one until it
    // reaches 4.
    float expectedDistance = 0.0f;
    float speed = 0.0f;
    for (int k = 1; k <= c.frames; ++k) {
        Frames(1);
        // The step grows with k: it is acceleration times the time since the start, not times the
        // frame length.
        const float step = c.acceleration * static_cast<float>(k) * kFrame;
        // Once the gap is no larger than the step, the speed lands exactly on 4 and cannot
        // overshoot. After frame 21 the gap is 0.15 and the next step is 22/60, so frame 22 snaps.
        // The new speed already counts for this frame's distance.
        speed = std::abs(4.0f - speed) > step ? speed + step : 4.0f;
        expectedDistance += speed * kFrame;
    }
    EXPECT_NEAR(movement->CurrentSpeed, c.expectedSpeed, 1e-4f);
    EXPECT_NEAR(speed, c.expectedSpeed, 1e-4f); // the closed form and the frame-by-frame sum agree
    EXPECT_TRUE(VecNear(Position(), {0.0f, 0.0f, expectedDistance}, 1e-4f));
}

// The counts sit on either side of the frame that reaches 4. At acceleration 3, twelve frames give
// 3 × 12 × 13 / 120 = 3.9, and the thirteenth would give 4.55, so it snaps.
INSTANTIATE_TEST_SUITE_P(Table, RPGMovementRamp,
                         ::testing::Values(RampCase{1.0f, 1, 1.0f / 60.0f},
                                           RampCase{1.0f, 10, 110.0f / 120.0f},
                                           RampCase{1.0f, 21, 462.0f / 120.0f}, // 3.85: one step short
                                           RampCase{1.0f, 22, 4.0f},            // the last step snaps
                                           RampCase{1.0f, 40, 4.0f},            // and it stays there
                                           RampCase{3.0f, 12, 3.9f},
                                           RampCase{3.0f, 13, 4.0f}));

TEST_F(RPGMovementMove, RampCompletesWithinAFrameOnceTheGameHasRunAWhile) {
    // The clock runs while the player stands. In frame 301 the ramp may change the speed by about
    // 5 m/s, more than the whole gap of 4.
    Frames(300); // five seconds standing still
    movement->SetMoveDirection(Vector3::forward);
    movement->SetSteeringOn();
    Frames(1);
    EXPECT_FLOAT_EQ(movement->CurrentSpeed, 4.0f);

    // Slowing down is as quick.
    movement->Speed = 1.0f;
    Frames(1);
    EXPECT_FLOAT_EQ(movement->CurrentSpeed, 1.0f);
}

TEST_F(RPGMovementMove, SlowsDownAlongTheSameRamp) {
    movement->CurrentSpeed = 4.0f;
    movement->Speed = 0.0f;
    movement->SetMoveDirection(Vector3::forward);
    movement->SetSteeringOn();
    Frames(3);
    // Three frames take off 1/60, 2/60 and 3/60, leaving 3.9.
    EXPECT_NEAR(movement->CurrentSpeed, 4.0f - 6.0f / 60.0f, 1e-5f);
}

TEST_F(RPGMovementMove, WithoutADirectionThePlayerStandsButTheSpeedStillRamps) {
    for (const Vec3 direction : {Vector3::zero, Vec3{0.0f, 0.0f, 1e-6f}}) {
        // The ramp reads the time since the start, so the second direction can only give the same
        // 110/120 if the clock begins again with a new scene.
        SetUp();
        movement->SetMoveDirection(direction);
        movement->SetSteeringOn();
        Frames(10);
        EXPECT_TRUE(VecNear(Position(), Vector3::zero, 1e-7f)) << Show(direction);
        EXPECT_NEAR(movement->CurrentSpeed, 110.0f / 120.0f, 1e-5f) << Show(direction);
        TearDown();
    }
}

TEST_F(RPGMovementMove, OnlyTheDirectionOfTheMovementVectorCounts) {
    // Fifteen frames at 4 m/s cover 1 m whatever the length of the vector; (3, 0, 4) must end at
    // (0.6, 0, 0.8).
    for (const Vec3 direction : {Vec3{0.0f, 0.0f, 0.1f}, Vec3{0.0f, 0.0f, 50.0f}, Vec3{3.0f, 0.0f, 4.0f}}) {
        SetUp();
        SteerAtFullSpeed(direction);
        Frames(15);
        EXPECT_TRUE(VecNear(Position(), Vector3::Normalized(direction) * 1.0f, 1e-4f)) << Show(direction);
        TearDown();
    }
}

TEST_F(RPGMovementMove, SwitchingSteeringOffStopsAtOnceAndFreezesTheSpeed) {
    SteerAtFullSpeed(Vector3::right);
    Frames(6);
    const Vec3 stopped = Position();
    // A higher Speed gives the ramp something to do, so an unchanged CurrentSpeed shows that it
    // does not run while steering is off.
    movement->Speed = 8.0f;
    movement->SetSteeringOff();
    Frames(10);
    EXPECT_TRUE(VecNear(Position(), stopped, 1e-6f));
    EXPECT_FLOAT_EQ(movement->CurrentSpeed, 4.0f);
}

// Facing +z, steering at 4 m/s in a direction `degrees` off the facing: the speed is scaled by the
// cosine of that angle above 0.6 and cut to nothing below it.
struct LimitCase {
    float degrees;
    // Share of the 4 m/s that is left after the cut.
    float speedFactor;
    friend std::ostream& operator<<(std::ostream& out, const LimitCase& c) { return out << c.degrees << " degrees"; }
};

class RPGMovementLimitRotation : public PlayerTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(RPGMovementLimitRotation, MovingOffTheFacingDirectionCostsSpeed) {
    const LimitCase c = GetParam();
    movement->LimitPlayerRotation = true;
    const Vec3 direction = DirectionAtHeading(c.degrees);
    SteerAtFullSpeed(direction);
    // A single frame, because the cut speed is the starting point of the next ramp and further
    // frames would mix the two. Tracking is off, so the facing stays at heading 0.
    Frames(1);
    EXPECT_NEAR(movement->CurrentSpeed, 4.0f * c.speedFactor, 1e-4f);
    EXPECT_TRUE(VecNear(Position(), direction * (4.0f * c.speedFactor * kFrame), 1e-6f));
}

// The angles close in on the threshold of 0.6: cos 53° is about 0.602 and keeps its share, cos 54°
// is about 0.588 and stops the player. The sign of the angle makes no difference.
INSTANTIATE_TEST_SUITE_P(Table, RPGMovementLimitRotation,
                         ::testing::Values(LimitCase{0.0f, 1.0f}, LimitCase{45.0f, std::cos(45.0f * Mathf::Deg2Rad)},
                                           LimitCase{-53.0f, std::cos(53.0f * Mathf::Deg2Rad)},
                                           LimitCase{54.0f, 0.0f}, LimitCase{90.0f, 0.0f},
                                           LimitCase{-90.0f, 0.0f}, LimitCase{180.0f, 0.0f}));

TEST_F(RPGMovementMove, ASpeedCutByTheFacingCarriesIntoTheNextRamp) {
    movement->LimitPlayerRotation = true;
    SteerAtFullSpeed(DirectionAtHeading(45.0f));
    const float c = std::cos(45.0f * Mathf::Deg2Rad);
    // Frame 1 cuts 4 to about 2.83; frame 2 raises that to 2.86 and cuts it to about 2.02.
    Frames(2);
    // Frame 2 ramps up from the cut speed by 2/60 and is cut again.
    EXPECT_NEAR(movement->CurrentSpeed, (4.0f * c + 2.0f / 60.0f) * c, 1e-4f);

    // At right angles the player stops and the speed starts again from nothing.
    movement->SetMoveDirection(Vector3::right);
    Frames(1);
    EXPECT_FLOAT_EQ(movement->CurrentSpeed, 0.0f);
    movement->SetMoveDirection(Vector3::forward);
    Frames(1);
    // This is the fourth frame since the start, so the ramp from zero may add 4/60. Moving along
    // the facing direction costs nothing.
    EXPECT_NEAR(movement->CurrentSpeed, 4.0f / 60.0f, 1e-5f);
}

TEST_F(RPGMovementMove, APlayerLiftedOffTheGroundIsPutBackOnItTheNextFrame) {
    struct Case {
        float startY;
        float expectedY;
        bool steering;
    };
    // The first case has steering off, so being put back on the ground does not depend on it. The
    // second combines the drop with a normal frame of movement.
    const Case cases[] = {
        {0.5f, 0.0f, false},
        {1.2f, 0.0f, true},
        {-0.3f, -0.3f, false}, // only a lift is undone
    };
    for (const Case& c : cases) {
        SetUp();
        player->transform().SetPosition({2.0f, c.startY, -1.0f});
        if (c.steering) SteerAtFullSpeed(Vector3::forward);
        Frames(1);
        // A steering player also advances 4/60 m along z in the same frame.
        const Vec3 expected{2.0f, c.expectedY, -1.0f + (c.steering ? 4.0f * kFrame : 0.0f)};
        EXPECT_TRUE(VecNear(Position(), expected, 1e-4f)) << "start y " << c.startY;
        TearDown();
    }
}

TEST_F(RPGMovementMove, ABrokenDirectionLeavesThePlayerWhereHeIs) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Normalising the infinite vector divides infinity by infinity, which gives NaN as well. Each
    // vector is used for both moving and turning, so neither may pass it on to the transform.
    for (const Vec3 direction : {Vec3{nan, 0.0f, 1.0f}, Vec3{inf, 0.0f, 0.0f}}) {
        SetUp();
        SteerAtFullSpeed(direction);
        movement->SetRotateFaceDirection(direction);
        movement->SetTrackingOn();
        Frames(5);
        EXPECT_TRUE(VecNear(Position(), Vector3::zero, 1e-6f));
        EXPECT_NEAR(HeadingDegrees(player->transform().rotation()), 0.0f, 1e-4f);
        TearDown();
    }
}

// Built on SceneTest because PlayerTest adds a controller in its SetUp.
class RPGMovementWithoutController : public SceneTest {};

TEST_F(RPGMovementWithoutController, RampsWithoutMovingAndPicksUpALateController) {
    GameObject* player = GameObject::Create("Player");
    auto* movement = player->AddComponent<RPGMovement>();
    movement->Speed = 4.0f;
    movement->CurrentSpeed = 4.0f;
    movement->SetMoveDirection(Vector3::forward);
    movement->SetSteeringOn();
    Frames(5);
    EXPECT_TRUE(VecNear(player->transform().position(), Vector3::zero, 1e-6f));
    EXPECT_FLOAT_EQ(movement->CurrentSpeed, 4.0f);

    auto* controller = player->AddComponent<CharacterController>();
    controller->SetCenter({0.0f, 1.0f, 0.0f});
    // Fifteen frames at 4 m/s make the full 1 m, so the controller must be in use from the first
    // frame after it was added; one frame lost would leave the player 0.067 m short.
    Frames(15);
    EXPECT_EQ(movement->CharacterController.Get(), controller);
    EXPECT_TRUE(VecNear(player->transform().position(), {0.0f, 0.0f, 1.0f}, 1e-3f));
}

} // namespace
