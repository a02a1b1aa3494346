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
    Vec3 normal{0, 1, 0};
};

// What a component hears when a rigid-body contact begins.
struct Collision {
    GameObject* gameObject = nullptr; // the other object
    Collider* collider = nullptr;     // the other collider
    Rigidbody* rigidbody = nullptr;   // the other body, when it has one
    Vec3 relativeVelocity{0, 0, 0};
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
    Vec3 moveDirection{0, 0, 0};
    float moveLength = 0.0f;
};

} // namespace engine
