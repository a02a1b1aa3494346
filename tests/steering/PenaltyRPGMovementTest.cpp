/*
 * Checks the keeper's steering component by setting its public fields and switches, running whole
 * frames and reading back position, heading and speed. Steering moves the object and tracking
 * turns it, each behind its own switch, and both advance on the 0.02 s physics step while the
 * tests count frames of 1/60 s. The frame counts are therefore chosen by how many steps fall due
 * in them. The ramp depends on the time since the scene started, so frames run before steering is
 * switched on also affect the expected speed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "SteeringTestSupport.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "penalty/RPGMovement.h"

using namespace engine;
using namespace steeringtest;

namespace {

// Length of one physics step in seconds. Two frames last 0.033 s and hold one step; 24 frames last
// 0.4 s and hold twenty.
constexpr float kStep = 0.02f;

// The penalty keeper: a kinematic capsule body standing at (0, 1, 0), moved only by its steering.
class PenaltyRPGMovement : public SceneTest {
protected:
    // The base SetUp comes first because the object is created in its scene. The capsule and body
    // are added before the movement, which the first test expects to hold both without being
    // handed them.
    void SetUp() override {
        SceneTest::SetUp();
        keeper = GameObject::Create("Keeper");
        keeper->transform().SetPosition({0.0f, 1.0f, 0.0f});
        capsule = keeper->AddComponent<CapsuleCollider>();
        capsule->SetRadius(0.3f);
        capsule->SetHeight(1.8f);
        body = keeper->AddComponent<Rigidbody>();
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        movement = keeper->AddComponent<penalty::RPGMovement>();
    }

    Vec3 Position() const { return keeper->transform().position(); }
    float Heading() const { return HeadingDegrees(keeper->transform().rotation()); }

    GameObject* keeper = nullptr;
    CapsuleCollider* capsule = nullptr;
    Rigidbody* body = nullptr;
    penalty::RPGMovement* movement = nullptr;
};

TEST_F(PenaltyRPGMovement, StartsIdleWithTheShapeAndBodyOfItsObject) {
    EXPECT_EQ(movement->CapsuleCollider.Get(), capsule);
    EXPECT_EQ(movement->RigidBody.Get(), body);
    EXPECT_FLOAT_EQ(movement->Acceleration, 1.0f);
    EXPECT_FLOAT_EQ(movement->Agility, 1.0f);
    EXPECT_FLOAT_EQ(movement->RotationSpeed, 3.0f);
    EXPECT_FLOAT_EQ(movement->Speed, 4.0f);
    EXPECT_FLOAT_EQ(movement->CurrentSpeed, 0.0f);
    EXPECT_FALSE(movement->Steer);
    EXPECT_FALSE(movement->Track);

    // The second argument, 9, does not reach Agility, which stays at 1.
    movement->Init(2.0f, 9.0f, 5.0f, 6.0f);
    EXPECT_FLOAT_EQ(movement->Acceleration, 2.0f);
    EXPECT_FLOAT_EQ(movement->Agility, 1.0f);
    EXPECT_FLOAT_EQ(movement->RotationSpeed, 5.0f);
    EXPECT_FLOAT_EQ(movement->Speed, 6.0f);
}

TEST_F(PenaltyRPGMovement, MovesOncePerPhysicsStepNotPerFrame) {
    // Starting at the default Speed of 4 leaves the ramp nothing to do, so each step covers 4 ×
    // 0.02 = 0.08 m. The direction is 3 long, and that length must not enter the distance.
    movement->CurrentSpeed = 4.0f;
    movement->SetMoveDirection({3.0f, 0.0f, 0.0f});
    movement->SetSteeringOn();

    Frames(1); // 1/60 s: no step due yet
    EXPECT_TRUE(VecNear(Position(), {0.0f, 1.0f, 0.0f}, 1e-6f));
    Frames(1); // 2/60 s: one step
    EXPECT_TRUE(VecNear(Position(), {4.0f * kStep, 1.0f, 0.0f}, 1e-5f));
    Frames(58); // one second in all: fifty steps; the keeper stays at his height, no ground clamp
    EXPECT_TRUE(VecNear(Position(), {4.0f, 1.0f, 0.0f}, 1e-3f));
}

TEST_F(PenaltyRPGMovement, RampsOnThePhysicsClock) {
    movement->SetMoveTarget({0.0f, 5.0f, -10.0f});
    // The target's height is dropped but the vector is not normalised: it keeps its length of 10.
    EXPECT_TRUE(VecNear(movement->MovementDirection, {0.0f, 0.0f, -10.0f}, 1e-6f));
    movement->SetSteeringOn();
    // Step n runs at 0.02·n s, so from a standstill the speed after n steps is 0.01·n(n+1).
    float expectedZ = 0.0f;
    // Step n may add 0.02·n, and the new speed already counts for that step's move. Step 19
    // reaches 3.8; step 20 would reach 4.2 and is held at 4.
    for (int n = 1; n <= 20; ++n) expectedZ -= std::min(4.0f, 0.01f * n * (n + 1)) * kStep;
    Frames(24); // 0.4 s: twenty steps
    EXPECT_FLOAT_EQ(movement->CurrentSpeed, 4.0f);
    EXPECT_TRUE(VecNear(Position(), {0.0f, 1.0f, expectedZ}, 1e-4f));
}

TEST_F(PenaltyRPGMovement, TurnsTheBodyTowardsTheFacingDirectionEachStep) {
    // A facing vector this short is ignored, so the heading stays at 0 although tracking is on.
    movement->SetRotateFaceDirection({0.004f, 0.0f, 0.0f});
    movement->SetTrackingOn();
    Frames(6);
    EXPECT_NEAR(Heading(), 0.0f, 1e-4f);

    movement->SetRotateFaceDirection(Vector3::right);
    Frames(2); // one step, factor 3 × 0.02
    EXPECT_NEAR(Heading(), NlerpHeadingDegrees(90.0f, 0.06f), 1e-3f);

    // No cut for speed in the keeper's copy: at factor 1 the whole turn is done in one step.
    movement->RotationSpeed = 100.0f;
    // The factor is 100 × 0.02 = 2, clamped to 1. The speed is far above Speed, so a limit on fast
    // turns would show here.
    movement->CurrentSpeed = 50.0f;
    movement->SetRotateFaceDirection(Vector3::back);
    Frames(2);
    // A half turn may read as 180 or -180, hence the absolute value.
    EXPECT_NEAR(std::abs(Heading()), 180.0f, 1e-3f);
}

TEST_F(PenaltyRPGMovement, MovesAndTurnsInTheSameStep) {
    movement->CurrentSpeed = 4.0f;
    movement->SetMoveDirection(Vector3::left);
    movement->SetRotateFaceDirection(Vector3::left);
    movement->SetSteeringOn();
    movement->SetTrackingOn();
    Frames(2);
    // The move follows the world direction exactly, even though the body has turned only a small
    // part of the way towards it.
    EXPECT_TRUE(VecNear(Position(), {-4.0f * kStep, 1.0f, 0.0f}, 1e-5f));
    EXPECT_NEAR(Heading(), NlerpHeadingDegrees(-90.0f, 0.06f), 1e-3f);
}

TEST_F(PenaltyRPGMovement, VelocityIsTheBodysAndResetStopsIt) {
    // On a body that is free to move, a velocity left after Reset would show as drift: 0.1 m along
    // x over the six frames. Gravity is already off, so the height holds too.
    body->SetIsKinematic(false);
    movement->SetVelocity({1.0f, 2.0f, 3.0f});
    EXPECT_TRUE(VecNear(movement->Velocity(), {1.0f, 2.0f, 3.0f}));
    EXPECT_TRUE(VecNear(body->velocity(), {1.0f, 2.0f, 3.0f}));
    movement->Reset();
    EXPECT_TRUE(VecNear(body->velocity(), Vector3::zero));
    Frames(6);
    EXPECT_TRUE(VecNear(Position(), {0.0f, 1.0f, 0.0f}, 1e-5f));
}

TEST_F(PenaltyRPGMovement, WithoutABodyNothingMovesAndNothingBreaks) {
    // This object has neither capsule nor body. The ramp still runs on it, which the last check
    // confirms, while position and velocity stay at zero.
    GameObject* loose = GameObject::Create("Loose");
    auto* looseMovement = loose->AddComponent<penalty::RPGMovement>();
    looseMovement->SetMoveDirection(Vector3::forward);
    looseMovement->SetRotateFaceDirection(Vector3::right);
    looseMovement->SetSteeringOn();
    looseMovement->SetTrackingOn();
    looseMovement->Reset();
    Frames(10);
    EXPECT_TRUE(VecNear(loose->transform().position(), Vector3::zero, 1e-6f));
    EXPECT_TRUE(VecNear(looseMovement->Velocity(), Vector3::zero));
    EXPECT_GT(looseMovement->CurrentSpeed, 0.0f);
}

} // namespace
