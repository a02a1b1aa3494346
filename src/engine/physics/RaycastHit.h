#pragma once
#include "engine/math/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// What a ray or a shape cast struck first.
struct RaycastHit {
    Vec3 point{0, 0, 0};  // where the surfaces met, in world space
    Vec3 normal{0, 1, 0}; // surface normal of the struck collider at that point
    float distance = 0.0f; // along the cast direction from its origin
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr; // the body the struck collider belongs to, when it has one

    // The struck body's transform, or the collider's own when it has no body.
    Transform* transform() const;
};

} // namespace engine
