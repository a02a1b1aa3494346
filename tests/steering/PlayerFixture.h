#pragma once
// A lone player on open ground: a character controller of the match's size with its feet at the
// object's origin, and the steering component on top.
#include "SteeringTestSupport.h"
#include "engine/physics/CharacterController.h"
#include "match/entities/RPGMovement.h"

namespace steeringtest {

class PlayerTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        player = engine::GameObject::Create("Player");
        controller = player->AddComponent<engine::CharacterController>();
        controller->SetRadius(0.4f);
        controller->SetHeight(1.8f);
        controller->SetCenter({0.0f, 0.9f, 0.0f});
        // The first frames of a ramp move a fraction of a millimetre; the tests measure those too.
        controller->SetMinMoveDistance(0.0f);
        movement = player->AddComponent<RPGMovement>();
    }

    engine::Vec3 Position() const { return player->transform().position(); }

    // Steering at a speed already reached, so a frame moves exactly Speed × frame time.
    void SteerAtFullSpeed(const engine::Vec3& direction, float speed = 4.0f) {
        movement->Speed = speed;
        movement->CurrentSpeed = speed;
        movement->SetMoveDirection(direction);
        movement->SetSteeringOn();
    }

    engine::GameObject* player = nullptr;
    engine::CharacterController* controller = nullptr;
    RPGMovement* movement = nullptr;
};

} // namespace steeringtest
