#pragma once
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsEnums.h"

namespace engine {

// An upright capsule moved only by Move: it sweeps along the motion, stops at static colliders and
// other controllers, and slides along what it meets. Each thing met is reported to the components of
// the controller's object (OnControllerColliderHit) after the move. Bodies bounce off the capsule, and
// it enters trigger volumes like any collider, but the simulation never pushes it.
class CharacterController final : public Collider {
public:
    float radius() const { return _radius; }
    void SetRadius(float value);
    float height() const { return _height; } // full height, caps included
    void SetHeight(float value);
    // Depth to which the capsule may overlap something before a move pushes it out.
    float skinWidth() const { return _skinWidth; }
    void SetSkinWidth(float value) { _skinWidth = value; }
    // A ledge this high above the capsule's bottom is climbed instead of blocking.
    float stepOffset() const { return _stepOffset; }
    void SetStepOffset(float value) { _stepOffset = value; }
    // Steepest walkable slope in degrees; steeper ones act as walls.
    float slopeLimit() const { return _slopeLimit; }
    void SetSlopeLimit(float value) { _slopeLimit = value; }
    // Moves shorter than this are ignored.
    float minMoveDistance() const { return _minMoveDistance; }
    void SetMinMoveDistance(float value) { _minMoveDistance = value; }

    CollisionFlags Move(const Vec3& motion);
    // Moves horizontally at `speed` (its y is ignored) for the frame's time, falling under gravity;
    // true when grounded afterwards.
    bool SimpleMove(const Vec3& speed);

    bool isGrounded() const { return (_collisionFlags & CollisionFlagsBelow) != 0; }
    CollisionFlags collisionFlags() const { return _collisionFlags; }
    // Displacement of the last Move divided by the frame time it ran in.
    const Vec3& velocity() const { return _velocity; }

    Vec3 ClosestPoint(const Vec3& position) const override;
    std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) const override;
    bool IsController() const override { return true; }

private:
    float _radius = 0.5f;
    float _height = 2.0f;
    float _skinWidth = 0.08f;
    float _stepOffset = 0.3f;
    float _slopeLimit = 45.0f;
    float _minMoveDistance = 0.001f;
    Vec3 _velocity{0, 0, 0};
    float _fallSpeed = 0.0f;
    CollisionFlags _collisionFlags = CollisionFlagsNone;
};

} // namespace engine
