/*
 * Runs the ball inside the engine, mostly by stepping frames, and checks what its own update adds
 * to the physics: damping, ground friction, the rescue from below the ground, the trail and the
 * spin of its model. Tests build the objects they need, set a velocity or position, step frames of
 * kFrame seconds and read the ball back. Others call one method directly, such as attaching to a
 * hand or moving to a point. The runtime, the active scene, Ball::Instance and the shortcut flag
 * are global, so the fixtures set them up and take them down in a fixed order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "BallTestScene.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Scene.h"
#include "match/entities/ParentBallToHand.h"
#include "match/entities/Player.h"

namespace ballpitch {
namespace {

using engine::Vec3;

class BallMotionTest : public EngineTest {
protected:
    // Left null here, as each test chooses the starting place and whether there is ground.
    Ball* ball = nullptr;
};

TEST_F(BallMotionTest, ALooseBallInTheAirLosesSpeedOnlyThroughDampingAndGravity) {
    BuildGround();
    // At 30 m the ball stays clear of the ground for the whole run, so ground friction plays no
    // part.
    ball = BuildBall({0, 30, 0});
    ball->Rigidbody->SetVelocity({10, 0, 0});
    constexpr int frames = 30;
    StepFrames(frames);
    EXPECT_FALSE(ball->IsGrounded());
    // Damping multiplies the horizontal speed by 0.998 each frame: 10 * 0.998^30 is about 9.42.
    EXPECT_NEAR(HorizontalSpeed(ball->Velocity()), 10.0f * std::pow(0.998f, frames), 1e-3f);
    EXPECT_LT(ball->Velocity().y, -4.0f) << "gravity pulls it down";
}

TEST_F(BallMotionTest, ABallInTheAirWithAnOwnerIsNotDamped) {
    ball = BuildBall({0, 30, 0});
    ball->CurrentOwner = MakeDormant("Holder")->AddComponent<Player>();
    ball->Rigidbody->SetVelocity({0, 0, -8});
    StepFrames(20);
    // Damping would have brought the speed down to about 7.69 in 20 frames.
    EXPECT_NEAR(HorizontalSpeed(ball->Velocity()), 8.0f, 1e-4f);
}

// The same roll along the slippery ground, with and without the ball's own friction.
float SpeedAfterRolling(float friction, int frames, Ball** rolled) {
    // Each call builds its own ground and ball, so a second call in one test needs an emptied
    // world first.
    BuildGround();
    Ball* ball = BuildBall({0, kBallRadius, 0});
    ball->SetFriction(friction);
    StepFrames(5); // settle on the ground
    // Set only after settling, so the settling frames take nothing off the measured speed.
    ball->Rigidbody->SetVelocity({0, 0, 5});
    StepFrames(frames);
    *rolled = ball;
    return HorizontalSpeed(ball->Velocity());
}

TEST_F(BallMotionTest, OnTheGroundFrictionSlowsTheBallAsWell) {
    constexpr int frames = 30;
    const float damping = std::pow(0.998f, frames);
    const float withFriction = SpeedAfterRolling(3.0f, frames, &ball);
    EXPECT_TRUE(ball->IsGrounded());
    // The friction was given as 3 and the ball rolls towards +z, so the vector points to -z with
    // length 3.
    EXPECT_NEAR(ball->FrictionVector().z, -3.0f, 1e-3f) << "against the motion, at full strength";
    EXPECT_NEAR(ball->FrictionVector().y, 0.0f, 0.0f);
    // Friction is the ball's deceleration: 3 m/s off every second, whatever the ball weighs, as the
    // pass and shot planning assumes.
    EXPECT_NEAR(withFriction, 5.0f * damping - 3.0f * frames * kFrame, 0.1f);

    // Clears away the first run's ground and ball, then makes a scene for the second run. The old
    // ball pointer must not be used until the next call replaces it.
    engine::Runtime::Reset();
    engine::SceneManager::CreateScene("Test");
    const float withoutFriction = SpeedAfterRolling(0.0f, frames, &ball);
    EXPECT_NEAR(withoutFriction, 5.0f * damping, 0.02f);
}

TEST_F(BallMotionTest, ABallStruckWithTheFoundPowerRollsAboutAsFarAsPlanned) {
    BuildGround();
    ball = BuildBall({0, kBallRadius, 0});
    StepFrames(5);
    const Vec3 target{0, 0, 8};
    // The power is sqrt(2 * 3 * 8), about 6.93 m/s. Starting from the ground position keeps the
    // ball's height out of the distance.
    const float power = ball->FindPower(ball->NormalizedPosition(), target, 0.0f);
    ball->Rigidbody->SetVelocity({0, 0, power});
    StepFrames(300);
    // The loose-ball damping takes a little more than friction alone, so it stops a bit short.
    EXPECT_LT(HorizontalSpeed(ball->Velocity()), 1e-3f);
    // The accepted stop lies between 6.4 m and 8.1 m.
    EXPECT_GT(ball->Position().z, 0.8f * target.z);
    EXPECT_LT(ball->Position().z, target.z + 0.1f);
}

TEST_F(BallMotionTest, FrictionBringsARollingBallToRestWithoutPushingItBack) {
    BuildGround();
    ball = BuildBall({0, kBallRadius, 0});
    StepFrames(5);
    // A 3-4-5 triangle: 5 m/s in all, with four fifths of it along z.
    ball->Rigidbody->SetVelocity({3, 0, 4});
    float previousZ = ball->Position().z;
    // Checks each frame, as a ball pushed backwards for a moment could still be at rest by the
    // end. Full friction applied to a nearly still ball would reverse it, so the slowdown has to
    // stop at zero.
    for (int i = 0; i < 120; ++i) {
        engine::Runtime::Step(kFrame);
        EXPECT_GT(ball->Velocity().z, -1e-4f) << "frame " << i;
        EXPECT_GE(ball->Position().z, previousZ - 1e-5f) << "frame " << i;
        previousZ = ball->Position().z;
    }
    EXPECT_LT(HorizontalSpeed(ball->Velocity()), 1e-3f);
    // 5 m/s against 3 m/s^2 of friction goes 25 / 6 m; the loose-ball damping shortens that a little.
    const float frictionOnly = 4.0f / 5.0f * 25.0f / (2.0f * 3.0f);
    // Friction alone gives 4/5 of 25/6 m, about 3.33 m along z, so at least 2.67 m is expected.
    EXPECT_GT(ball->Position().z, 0.8f * frictionOnly);
    EXPECT_LT(ball->Position().z, frictionOnly + 0.05f);
}

TEST_F(BallMotionTest, ABallBelowTheGroundIsPutBackAtOneMetreAboveIt) {
    // No ground is built, so no collision could have lifted the ball; only the height is
    // corrected, and x and z stay.
    ball = BuildBall({7, -3, -2});
    engine::Runtime::Step(kFrame);
    EXPECT_FLOAT_EQ(ball->Position().y, 1.0f);
    EXPECT_FLOAT_EQ(ball->Position().x, 7.0f);
    EXPECT_FLOAT_EQ(ball->Position().z, -2.0f);
}

TEST_F(BallMotionTest, DisabledPhysicsHoldsTheBallWhereCodePutsItUntilEnabledAgain) {
    ball = BuildBall({0, 5, 0});
    ball->DisablePhysics();
    EXPECT_TRUE(ball->Rigidbody->isKinematic());
    EXPECT_FALSE(ball->Rigidbody->useGravity());
    StepFrames(30);
    // Over the same 30 frames, the enabled ball below falls by more than a metre.
    EXPECT_NEAR(ball->Position().y, 5.0f, 1e-5f);

    ball->EnablePhysics();
    EXPECT_FALSE(ball->Rigidbody->isKinematic());
    EXPECT_TRUE(ball->Rigidbody->useGravity());
    StepFrames(30);
    EXPECT_LT(ball->Position().y, 4.0f);
}

TEST_F(BallMotionTest, TrapStopsTheBallAndItsSpin) {
    ball = BuildBall({0, 5, 0});
    ball->Rigidbody->SetVelocity({4, 4, 4});
    ball->Rigidbody->SetAngularVelocity({1, 2, 3});
    // Both velocities are cleared at once, without a frame being stepped.
    ball->Trap();
    EXPECT_EQ(ball->Velocity(), Vec3(0, 0, 0));
    EXPECT_EQ(ball->Rigidbody->angularVelocity(), Vec3(0, 0, 0));
}

TEST_F(BallMotionTest, AttachingTheBallParentsItWithTheGivenWorldRotation) {
    ball = BuildBall({0, 1, 0});
    engine::GameObject* hand = engine::GameObject::Create("Hand");
    hand->transform().SetPosition({3, 1, 0});
    // The hand is turned by 90 degrees and the wanted world rotation is 45, so taking the argument
    // as a local rotation would end at 135 and fail.
    hand->transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
    const engine::Quat wanted = engine::Quaternion::Euler(0, 45, 0);
    ball->AttachBallToParent(&hand->transform(), wanted);
    EXPECT_EQ(ball->transform().parent(), &hand->transform());
    EXPECT_LT(engine::Quaternion::Angle(ball->transform().rotation(), wanted), 0.01f);
    EXPECT_NEAR(ball->Position().x, 0.0f, 1e-5f) << "the ball stays where it was";

    ball->DetachBallToParent();
    EXPECT_EQ(ball->transform().parent(), nullptr);
    // Detaching keeps the world rotation as well, so the ball does not turn when let go.
    EXPECT_LT(engine::Quaternion::Angle(ball->transform().rotation(), wanted), 0.01f);
}

TEST_F(BallMotionTest, NoktayaHareketMovesAtOneMetreASecondAndLandsOnTheTarget) {
    ball = BuildBall({0, 0, 0});
    ball->DisablePhysics();
    // Gives the engine a frame time, which the direct calls below use: at 1 m/s one call moves the
    // ball by kFrame metres.
    engine::Runtime::Step(kFrame);
    ball->SetPosition({0, 0, 0});
    ball->noktayaHareket({10, 0, 0});
    EXPECT_NEAR(ball->Position().x, kFrame, 1e-6f);
    // The remaining millimetre is less than one step, so the ball must land exactly on the target
    // and not overshoot it.
    ball->SetPosition({9.999f, 0, 0});
    ball->noktayaHareket({10, 0, 0});
    EXPECT_EQ(ball->Position(), Vec3(10, 0, 0));
}

TEST_F(BallMotionTest, KaleciPasiActivatesThePassBlocker) {
    ball = BuildBall({0, 0, 0});
    engine::GameObject* blocker = engine::GameObject::Create("PasEngelle");
    blocker->SetActive(false);
    ball->pasEngelle = blocker;
    // Called first to show that it leaves the blocker inactive, so the activation below comes from
    // kaleciPasi alone.
    ball->hiziAzalt();
    EXPECT_FALSE(blocker->activeSelf());
    ball->kaleciPasi();
    EXPECT_TRUE(blocker->activeSelf());
}

TEST_F(BallMotionTest, NormalizedPositionIsTheGroundPositionAndWritingItDropsTheBall) {
    ball = BuildBall({1, 2, 3});
    EXPECT_EQ(ball->NormalizedPosition(), Vec3(1, 0, 3));
    // The given height of 9 is ignored and the ball ends at y = 0.
    ball->SetNormalizedPosition({4, 9, 5});
    EXPECT_EQ(ball->Position(), Vec3(4, 0, 5));
}

TEST_F(BallMotionTest, OnCreationItTakesItsBodyAndColliderAndSizesTheGroundRay) {
    ball = BuildBall({0, 1, 0});
    EXPECT_EQ(ball->Rigidbody, ball->GetComponent<engine::Rigidbody>());
    EXPECT_EQ(ball->SphereCollider, ball->GetComponent<engine::SphereCollider>());
    // The ray starts at the ball and reaches 0.05 beyond its radius, so it can just touch the
    // ground under a resting ball.
    EXPECT_FLOAT_EQ(ball->RayCastDistance(), kBallRadius + 0.05f);
    // A mask with one bit set, so the ground ray sees that layer only.
    EXPECT_EQ(ball->GroundMask(), 1 << kGroundLayer);
    EXPECT_EQ(Ball::Instance(), ball);
}

TEST_F(BallMotionTest, LastTouchIsCopiedEveryFrame) {
    ball = BuildBall({0, 1, 0});
    Player* toucher = MakeDormant("Toucher")->AddComponent<Player>();
    ball->OwnerWithLastTouch = toucher;
    // The copy is made during a frame, so setting the owner changes nothing until the next step.
    EXPECT_EQ(ball->sonDegen, nullptr);
    engine::Runtime::Step(kFrame);
    EXPECT_EQ(ball->sonDegen, toucher);
    // Null is copied too, so clearing the last touch does not leave an old player behind.
    ball->OwnerWithLastTouch = nullptr;
    engine::Runtime::Step(kFrame);
    EXPECT_EQ(ball->sonDegen, nullptr);
}

TEST_F(BallMotionTest, TheTrailShowsOnlyWhileTheBallIsHigh) {
    ball = BuildBall({0, 3, 0});
    // Added before the first step, by the end of which the ball has found the trail and set its
    // widths.
    auto* trail = ball->gameObject().AddComponent<engine::TrailRenderer>();
    // With physics off the ball stays at the heights the test gives it, 3 m with a trail and 1 m
    // without.
    ball->DisablePhysics();
    engine::Runtime::Step(kFrame);
    EXPECT_EQ(ball->trailRenderer, trail);
    EXPECT_FLOAT_EQ(trail->startWidth(), 0.1f);
    EXPECT_FLOAT_EQ(trail->endWidth(), 0.1f);
    EXPECT_TRUE(trail->emitting());
    ball->SetPosition({0, 1.0f, 0});
    engine::Runtime::Step(kFrame);
    EXPECT_FALSE(trail->emitting());
}

class BallModelTest : public BallMotionTest {
protected:
    void SetUp() override {
        BallMotionTest::SetUp();
        ball = BuildBall({0, 0.5f, 0});
        // Keeps the ball still by default; tests that need movement turn the kinematic flag off
        // and leave gravity off.
        ball->DisablePhysics();
        model = engine::GameObject::Create("Model", &ball->transform());
        ball->SetBallModel(model);
    }
    engine::GameObject* model = nullptr;
};

TEST_F(BallModelTest, RotateBallModelTurnsItTwoHundredDegreesPerUnitAboutItsOwnAxis) {
    // Turning the model first makes its own x axis differ from the parent's, so the two choices of
    // axis give different results.
    model->transform().SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
    ball->RotateBallModel({1, 0, 0}, 0.45f); // 90 degrees about the model's own x
    // 0.45 * 200 = 90 degrees. Multiplying on the right turns about the model's own axis; the
    // other order would turn about the parent's x.
    const engine::Quat expected = engine::Quaternion::Euler(0, 90, 0) * engine::Quaternion::AngleAxis(90, {1, 0, 0});
    EXPECT_LT(engine::Quaternion::Angle(model->transform().localRotation(), expected), 0.01f);
}

TEST_F(BallModelTest, TheModelSpinsOnlyWhileAutoRotatingAndTheBallMoves) {
    const engine::Quat start = model->transform().rotation();
    ball->Rigidbody->SetIsKinematic(false);
    // Without gravity the given velocity is the ball's only motion, so falling cannot set off the
    // spin.
    ball->Rigidbody->SetUseGravity(false);
    ball->Rigidbody->SetVelocity({0, 0, 0.001f});
    ball->SetIsAutoRotatingBall(true);
    engine::Runtime::Step(kFrame);
    EXPECT_LT(engine::Quaternion::Angle(model->transform().rotation(), start), 1e-3f) << "too slow to spin";

    ball->SetIsAutoRotatingBall(false);
    // Fast enough to spin, as the last step shows with the same velocity, so here only the switch
    // holds the model still.
    ball->Rigidbody->SetVelocity({0, 0, 0.3f});
    engine::Runtime::Step(kFrame);
    EXPECT_LT(engine::Quaternion::Angle(model->transform().rotation(), start), 1e-3f) << "auto-rotation is off";

    ball->SetIsAutoRotatingBall(true);
    engine::Runtime::Step(kFrame);
    EXPECT_GT(engine::Quaternion::Angle(model->transform().rotation(), start), 1.0f);
}

TEST_F(BallModelTest, TheModelRollsAtTheRateOfABallOfItsRadius) {
    const engine::Quat start = model->transform().rotation();
    ball->Rigidbody->SetIsKinematic(false);
    ball->Rigidbody->SetUseGravity(false);
    const float speed = 1.1f;
    ball->Rigidbody->SetVelocity({0, 0, speed});
    ball->SetIsAutoRotatingBall(true);
    engine::Runtime::Step(kFrame);
    // Rolling without slipping turns at speed / radius radians a second; Rad2Deg and kFrame make
    // that degrees in one frame.
    const float expectedDegrees = speed / ball->Radius() * engine::Mathf::Rad2Deg * kFrame;
    EXPECT_NEAR(engine::Quaternion::Angle(model->transform().rotation(), start), expectedDegrees, 0.5f);
}

TEST_F(BallMotionTest, ParentBallToHandKeepsTheBallOnTheHandEveryFrame) {
    ball = BuildBall({0, 1, 0});
    ball->DisablePhysics();
    engine::GameObject* hand = engine::GameObject::Create("Hand");
    // The component sits on an object of its own and copies the hand's position and rotation; the
    // ball is not made a child of the hand.
    auto* glue = engine::GameObject::Create("Glue")->AddComponent<ParentBallToHand>();
    glue->SetBall(&ball->transform());
    glue->SetHand(&hand->transform());
    // The second place shows that the ball follows on each step and is not just placed once.
    for (const Vec3& where : {Vec3(1, 2, 3), Vec3(-4, 1.5f, 0)}) {
        hand->transform().SetPosition(where);
        hand->transform().SetRotation(engine::Quaternion::Euler(10, where.x * 10, 0));
        engine::Runtime::Step(kFrame);
        EXPECT_EQ(ball->Position(), where);
        EXPECT_LT(engine::Quaternion::Angle(ball->transform().rotation(), hand->transform().rotation()), 0.01f);
    }
}

// The S key is a developer shortcut to the scene with build index 1, when there is one and the
// shortcut is switched on; in a normal game S only steers.
class DeveloperShortcutTest : public BallMotionTest {
protected:
    void SetUp() override {
        BallMotionTest::SetUp();
        // Clears keys left over from earlier tests before the new input system starts reading the
        // script.
        engine::Input::ResetState();
        input = std::make_unique<engine::InputSystem>();
        input->AddSource(&script);
        // The runtime keeps a plain pointer to the system, which this fixture owns.
        engine::Runtime::AddSystem(input.get());
        ball = BuildBall({0, 1, 0});
    }
    void TearDown() override {
        // The flag is static and would otherwise stay on for later tests.
        Ball::DeveloperShortcutsEnabled = false;
        input->RemoveSource(&script);
        // Must come before the reset below, or the runtime would hold a pointer to a destroyed
        // system.
        engine::Runtime::RemoveSystem(input.get());
        input.reset();
        // The registered scene builders capture a local counter of the test by reference, so none
        // may remain once the test has returned.
        engine::SceneManager::ClearRegistry();
        BallMotionTest::TearDown();
    }
    engine::ScriptedInputSource script;
    std::unique_ptr<engine::InputSystem> input;
};

TEST_F(DeveloperShortcutTest, SDoesNothingWithoutASceneOne) {
    engine::Scene* before = engine::SceneManager::GetActiveScene();
    script.TapKey(engine::KeyCode::S);
    StepFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene(), before);
    // The same ball is still the instance, so the scene was not rebuilt either.
    EXPECT_EQ(Ball::Instance(), ball);
}

TEST_F(DeveloperShortcutTest, SOnlySteersInANormalGame) {
    int builds = 0;
    // Scene 1 exists here, so a count of 0 shows that the key alone does not load it while the
    // shortcut is off.
    engine::SceneManager::RegisterScene("CountrySelection", 1, [&](engine::Scene&) { ++builds; });
    script.TapKey(engine::KeyCode::S);
    StepFrames(2);
    EXPECT_EQ(builds, 0);
    EXPECT_EQ(Ball::Instance(), ball);
}

TEST_F(DeveloperShortcutTest, SLoadsSceneOneWhenSwitchedOnAndItExists) {
    Ball::DeveloperShortcutsEnabled = true;
    int builds = 0;
    engine::SceneManager::RegisterScene("CountrySelection", 1, [&](engine::Scene&) { ++builds; });
    // A frame without the key shows that switching the shortcut on loads nothing by itself.
    StepFrames(1);
    EXPECT_EQ(builds, 0);
    script.TapKey(engine::KeyCode::S);
    StepFrames(2);
    // Exactly one build, so a single tap does not load the scene again on the following frame. The
    // ball pointer is not read after this, as the scene that held it is no longer active.
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name, "CountrySelection");
}

} // namespace
} // namespace ballpitch
