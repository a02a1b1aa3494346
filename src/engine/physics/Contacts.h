#pragma once
#include <array>

#include "engine/math/Math.h"

namespace engine {

class GameObject;
class Collider;
class Rigidbody;
class CharacterController;

struct ContactPoint {
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0}; // out of the other collider, toward the one hearing the collision
};

// What a component hears when a rigid-body contact begins.
struct Collision {
    GameObject* gameObject = nullptr; // the other object
    Collider* collider = nullptr;     // the other collider
    Rigidbody* rigidbody = nullptr;   // the other body, when it has one
    Vec3 relativeVelocity{0, 0, 0}; // the other's velocity minus this one's, just before the contact
    std::array<ContactPoint, 4> contacts{};
    int contactCount = 0;
};

// What a character controller's object hears when its Move runs into a collider.
struct ControllerColliderHit {
    CharacterController* controller = nullptr;
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0};
    Vec3 moveDirection{0, 0, 0}; // the way the controller was going when it met the collider
    float moveLength = 0.0f;     // how far that Move had carried it by then
};

} // namespace engine
