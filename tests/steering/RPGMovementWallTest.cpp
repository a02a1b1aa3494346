#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "engine/physics/BoxCollider.h"

using namespace engine;
using namespace steeringtest;

namespace {

class RPGMovementAgainstObstacles : public PlayerTest {
protected:
    // A wall whose face towards the player is the plane x = faceX.
    void BuildWallAt(float faceX) {
        GameObject* wall = GameObject::Create("Wall");
        wall->transform().SetPosition({faceX + 0.5f, 1.5f, 0.0f});
        wall->AddComponent<BoxCollider>()->SetSize({1.0f, 3.0f, 60.0f});
    }
};

TEST_F(RPGMovementAgainstObstacles, SlidesAlongAWallItRunsIntoAtAnAngle) {
    BuildWallAt(2.0f);
    SteerAtFullSpeed({1.0f, 0.0f, 1.0f});
    Frames(120); // two seconds at 4 m/s, 45° into the wall

    const Vec3 position = Position();
    // Held off the wall by the capsule's radius...
    EXPECT_LE(position.x, 2.0f - 0.4f + 0.01f);
    EXPECT_GT(position.x, 2.0f - 0.4f - 0.1f);
    // ...while the run along it goes on at about the speed's share along the wall.
    EXPECT_GT(position.z, 0.85f * 2.0f * 4.0f * std::sqrt(0.5f));
    EXPECT_LE(position.z, 2.0f * 4.0f * std::sqrt(0.5f) + 0.01f);
    EXPECT_NEAR(position.y, 0.0f, 1e-3f);
}

TEST_F(RPGMovementAgainstObstacles, ASprintStraightAtAWallStopsAtIt) {
    BuildWallAt(1.0f);
    SteerAtFullSpeed(Vector3::right, 10.0f);
    Frames(90);
    EXPECT_LE(Position().x, 1.0f - 0.4f + 0.01f);
    EXPECT_GT(Position().x, 1.0f - 0.4f - 0.1f);
}

TEST_F(RPGMovementAgainstObstacles, ARunIntoAnotherPlayerStopsAtHisShoulder) {
    GameObject* other = GameObject::Create("Other");
    other->transform().SetPosition({0.0f, 0.0f, 3.0f});
    auto* otherController = other->AddComponent<CharacterController>();
    otherController->SetRadius(0.4f);
    otherController->SetHeight(1.8f);
    otherController->SetCenter({0.0f, 0.9f, 0.0f});
    other->AddComponent<RPGMovement>();

    SteerAtFullSpeed(Vector3::forward);
    Frames(90);
    EXPECT_GT(Vector3::Distance(Position(), other->transform().position()), 0.8f - 0.01f);
    EXPECT_LT(Position().z, 3.0f - 0.7f);
    EXPECT_TRUE(VecNear(other->transform().position(), {0.0f, 0.0f, 3.0f}, 1e-4f));
}

} // namespace
