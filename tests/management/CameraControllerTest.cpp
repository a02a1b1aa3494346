/*
 * Checks where a CameraController wants to stand and how it gets there, using a bare target and a
 * camera in an otherwise empty scene. Most tests move the target and ask CalculateNextPosition for
 * the answer without stepping a frame; the follow tests step the runtime and read the camera's
 * real position. The numbers rest on the fixture's first frame, when start-up fixes the stretch
 * and the height from the starting positions. The runtime is global state, so it is reset before
 * and after every test.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "match/management/CameraController.h"

using engine::Vec3;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class CameraControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::SceneManager::CreateScene("Camera");
        target = &engine::GameObject::Create("Ball")->transform();
        target->SetPosition({0, 1, 0});
        engine::GameObject* object = engine::GameObject::Create("Camera");
        object->transform().SetPosition({20, 16, 5});
        camera = object->AddComponent<CameraController>();
        // Target and camera positions must both be set before the first step below, because
        // start-up reads them.
        camera->SetTarget(target);
        engine::Runtime::Step(kFrame); // starts: start z 5, target height 1
    }
    void TearDown() override { engine::Runtime::Reset(); }

    engine::Transform* target = nullptr;
    CameraController* camera = nullptr;
};

TEST_F(CameraControllerTest, StartFixesTheStretchAndTheHeight) {
    // The stretch reaches 30 to either side of the starting z of 5: 5 + 30 = 35 and 5 - 30 = -25.
    EXPECT_FLOAT_EQ(camera->DistanceMaxZ(), 35.0f);
    EXPECT_FLOAT_EQ(camera->DistanceMinZ(), -25.0f);
    EXPECT_FLOAT_EQ(camera->CameraHeight(), 16.0f);
}

TEST_F(CameraControllerTest, WithEqualXBoundsTheCameraKeepsItsXAndFollowsZWithinItsStretch) {
    struct Case {
        Vec3 target;
        Vec3 expected;
    };
    const Case cases[] = {
        {{0, 1, 0}, {20, 16, 0}},
        {{-30, 1, 10}, {20, 16, 10}},
        {{30, 1, -25}, {20, 16, -25}},
        // Beyond the stretch: the nearer end.
        {{5, 1, 44}, {20, 16, 35}},
        {{5, 1, -44}, {20, 16, -25}},
        // The height is fixed whatever the ball does.
        {{0, 9, 3}, {20, 16, 3}},
    };
    // No frame is stepped between the cases, so what is compared is the calculated destination,
    // not a place reached on the way there.
    for (const Case& c : cases) {
        target->SetPosition(c.target);
        const Vec3 next = camera->CalculateNextPosition();
        EXPECT_NEAR(next.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(next.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(next.z, c.expected.z, 1e-4f);
    }
}

TEST_F(CameraControllerTest, XFollowsTheTargetNotTheReference) {
    // With wide bounds x is free to move; with the equal bounds of the test above it would stay at
    // 20.
    camera->SetDistanceMinXDisplacement(-100);
    camera->SetDistanceMaxXDisplacement(100);
    target->SetPosition({4, 1, 0});
    // The reference supplies z only. Had its x of -20 been used with the same offset of 15, the
    // result would be -5 instead of 19.
    const Vec3 next = camera->CalculateNextPosition({-20, 0, 12});
    EXPECT_FLOAT_EQ(next.x, 19.0f); // target x + 15
    EXPECT_FLOAT_EQ(next.z, 12.0f);
}

TEST_F(CameraControllerTest, FollowsAtItsSpeedWithoutTurning) {
    const engine::Quat rotation = camera->transform().rotation();
    target->SetPosition({0, 1, 30});
    const float start = camera->Position().z;
    engine::Runtime::Step(kFrame);
    // The speed is 3 per second, so one frame covers 0.05 rather than jumping to the target.
    EXPECT_NEAR(camera->Position().z - start, 3.0f * kFrame, 1e-4f);
    // The 25 from z 5 to z 30 take a little over 8 s at that speed, so 20 s is ample. The goal of
    // 30 lies inside the stretch, so it is not cut short.
    engine::Runtime::Run(20.0f, kFrame);
    EXPECT_NEAR(camera->Position().z, 30.0f, 1e-3f);
    EXPECT_FLOAT_EQ(camera->Position().x, 20.0f);
    EXPECT_EQ(camera->transform().rotation(), rotation);
}

TEST_F(CameraControllerTest, StandsStillWhileFollowingIsOff) {
    camera->SetCanAutoFollowTarget(false);
    const Vec3 before = camera->Position();
    target->SetPosition({0, 1, 30});
    engine::Runtime::Run(2.0f, kFrame);
    EXPECT_EQ(camera->Position(), before);
    // Snapping places it at once.
    CameraController::SnapTo({0, 0, -10});
    // The snap works even though following is still off, and -10 lies within the stretch, so z is
    // taken as given.
    EXPECT_NEAR(camera->Position().z, -10.0f, 1e-4f);
}

TEST_F(CameraControllerTest, BroadcastViewStandsBesideTheTouchLineLookingAcrossAndDown) {
    target->SetPosition({0, 0.11f, 0});
    camera->UseBroadcastView(target);
    // Read without stepping a frame, so the view has to be in place as soon as the call returns.
    const Vec3 position = camera->Position();
    EXPECT_GT(position.x, 30.0f); // beyond the touch line at x = 30
    // The height is 20 above the target's own 0.11.
    EXPECT_NEAR(position.y, 20.11f, 1e-4f);
    const Vec3 forward = camera->transform().forward();
    EXPECT_LT(forward.x, -0.8f); // across the pitch
    EXPECT_LT(forward.y, -0.2f); // and down at it
    EXPECT_NEAR(forward.z, 0.0f, 1e-4f);
    // Screen right is +z: the home goal (z = -45) on the left.
    EXPECT_GT(camera->transform().right().z, 0.9f);

    // It runs along the line with the ball, up to 30 m either side of halfway.
    target->SetPosition({-25, 0.11f, 40});
    // The ball has moved to x = -25, yet the camera's x stays where the view put it.
    EXPECT_NEAR(camera->CalculateNextPosition().x, position.x, 1e-4f);
    // The limit is now 30, not the 35 fixed at start-up, so the stretch is centred on halfway in
    // this view.
    EXPECT_NEAR(camera->CalculateNextPosition().z, 30.0f, 1e-4f);
    target->SetPosition({10, 0.11f, -12});
    EXPECT_NEAR(camera->CalculateNextPosition().z, -12.0f, 1e-4f);
}

// Kept outside the fixture, whose set-up would create a camera. It therefore has to reset the
// runtime itself at both ends.
TEST(CameraControllerStaticTest, StaticHelpersDoNothingWithoutACamera) {
    engine::Runtime::Reset();
    engine::SceneManager::CreateScene("Empty");
    CameraController::SetAutoFollow(false);
    CameraController::SnapTo({1, 2, 3});
    EXPECT_EQ(CameraController::Instance(), nullptr);
    engine::Runtime::Reset();
}

} // namespace
