/*
 * Checks how the match player turns towards a facing direction while tracking is on, once per
 * frame of 1/60 s. Each frame interpolates from the current rotation to the target with the factor
 * RotationSpeed / 60, held at 1. For a player above the speed given to Init, the target is first
 * brought to within 15° of the current heading. Steering stays off throughout, so CurrentSpeed
 * keeps the value a test gives it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "PlayerFixture.h"

using namespace engine;
using namespace steeringtest;

namespace {

class RPGMovementRotate : public PlayerTest {
protected:
    float Heading() const { return HeadingDegrees(player->transform().rotation()); }
    void TrackHeading(float degrees) {
        // The direction is made three times as long, since its length must not affect the turn.
        movement->SetRotateFaceDirection(DirectionAtHeading(degrees) * 3.0f);
        movement->SetTrackingOn();
    }
};

TEST_F(RPGMovementRotate, AFacingDirectionTooShortToReadKeepsTheRotation) {
    // Starting at 30° makes a fall back to heading 0 visible as well as an unwanted turn.
    player->transform().SetRotation(Quaternion::AngleAxis(30.0f, Vector3::up));
    // The last vector has both parts below 0.01 and a length of about 0.0092, so it is still too
    // short.
    for (const Vec3 direction : {Vector3::zero, Vec3{0.0f, 0.0f, -0.009f}, Vec3{0.006f, 0.0f, 0.007f}}) {
        movement->SetRotateFaceDirection(direction);
        movement->SetTrackingOn();
        Frames(10);
        EXPECT_NEAR(Heading(), 30.0f, 1e-4f) << Show(direction);
    }
    // Just long enough, it turns.
    movement->SetRotateFaceDirection({0.0f, 0.0f, -0.011f});
    Frames(1);
    EXPECT_GT(Heading(), 30.5f);
}

// One frame from heading 0: a normalised linear interpolation with factor RotationSpeed / 60.
struct TurnCase {
    float targetDegrees;
    float rotationSpeed;
    friend std::ostream& operator<<(std::ostream& out, const TurnCase& c) {
        return out << "to " << c.targetDegrees << " at rotation speed " << c.rotationSpeed;
    }
};

class RPGMovementTurn : public RPGMovementRotate, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(RPGMovementTurn, TurnsByNormalisedInterpolationEachFrame) {
    const TurnCase c = GetParam();
    movement->RotationSpeed = c.rotationSpeed;
    TrackHeading(c.targetDegrees);
    Frames(1);
    // At rotation speed 3 the factor is 0.05; at 600 it would be 10 and is held at 1.
    const float factor = std::min(1.0f, c.rotationSpeed * kFrame);
    // Normalised interpolation does not cover an even share of the angle: towards 90° at factor
    // 0.05 the heading ends short of 4.5°, so the expected value comes from the same kind of
    // formula.
    EXPECT_NEAR(Heading(), NlerpHeadingDegrees(c.targetDegrees, factor), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Table, RPGMovementTurn,
                         ::testing::Values(TurnCase{90.0f, 3.0f}, TurnCase{-90.0f, 3.0f}, TurnCase{170.0f, 3.0f},
                                           TurnCase{45.0f, 12.0f},
                                           TurnCase{120.0f, 600.0f})); // factor clamped to 1: there at once

TEST_F(RPGMovementRotate, SettlesOnTheFacedPoint) {
    player->transform().SetPosition({1.0f, 0.0f, 1.0f});
    movement->SetRotateFacePosition({-4.0f, 3.0f, 1.0f}); // due -x, the height ignored
    movement->SetTrackingOn();
    // Close to the target each frame leaves about 95% of the remaining angle, so after 180 frames
    // roughly a ten-thousandth of the turn is left, well inside the tolerance.
    Frames(180);
    EXPECT_TRUE(VecNear(player->transform().forward(), Vector3::left, 1e-3f));
}

TEST_F(RPGMovementRotate, TrackingOffKeepsTheRotation) {
    TrackHeading(90.0f);
    // Switched off before any frame has run, so not even one step of the turn may show.
    movement->SetTrackingOff();
    Frames(20);
    EXPECT_NEAR(Heading(), 0.0f, 1e-4f);
}

// After Init at 4 m/s: a player moving faster than that turns at most 15° towards the facing target
// before the interpolation.
struct FastTurnCase {
    float currentSpeed;
    float targetDegrees;
    float rotationSpeed;
    float expectedDegrees;
    friend std::ostream& operator<<(std::ostream& out, const FastTurnCase& c) {
        return out << "at " << c.currentSpeed << " m/s to " << c.targetDegrees << " at rotation speed "
                   << c.rotationSpeed;
    }
};

class RPGMovementFastTurn : public RPGMovementRotate, public ::testing::WithParamInterface<FastTurnCase> {};

TEST_P(RPGMovementFastTurn, FastPlayersTurnAtMostFifteenDegrees) {
    const FastTurnCase c = GetParam();
    movement->Init(1.0f, 1.0f, c.rotationSpeed, 4.0f);
    // Set after Init, whose speed of 4 is the one it is compared with.
    movement->CurrentSpeed = c.currentSpeed;
    TrackHeading(c.targetDegrees);
    Frames(1);
    EXPECT_NEAR(Heading(), c.expectedDegrees, 1e-3f);
}

// Rotation speed 60 gives a factor of 1, so the heading lands on the limited target and shows the
// limit by itself. The last case has both effects in order: 90° is cut to 15°, then interpolated
// at 0.05.
INSTANTIATE_TEST_SUITE_P(
    Table, RPGMovementFastTurn,
    ::testing::Values(FastTurnCase{4.0f, 90.0f, 60.0f, 90.0f},   // at the Init speed: no limit
                      FastTurnCase{4.5f, 90.0f, 60.0f, 15.0f},   // faster: 15° at most
                      FastTurnCase{4.5f, -120.0f, 60.0f, -15.0f},
                      FastTurnCase{9.0f, 10.0f, 60.0f, 10.0f},   // a small turn is not cut
                      FastTurnCase{4.5f, 90.0f, 3.0f, NlerpHeadingDegrees(15.0f, 0.05f)}));

TEST_F(RPGMovementRotate, AFastPlayerTakesSeveralFramesForAWideTurn) {
    movement->Init(1.0f, 1.0f, 60.0f, 4.0f);
    movement->CurrentSpeed = 6.0f;
    TrackHeading(90.0f);
    // The limit counts from the heading reached so far: 15, 30 and so on to 90 in frame 6. The
    // seventh frame checks that the player does not turn past it.
    for (int frame = 1; frame <= 7; ++frame) {
        Frames(1);
        EXPECT_NEAR(Heading(), std::min(90.0f, 15.0f * static_cast<float>(frame)), 1e-3f) << "frame " << frame;
    }
}

} // namespace
