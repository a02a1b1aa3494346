/*
 * Supplies the vector checks, aiming, speed ramp and turning that concrete steering components
 * build on. Aiming stores unnormalised ground offsets, so UnitOrZero and CanFace exist to vet a
 * direction before use.
 */
#include "common/SteeringCore.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"

using engine::Vec3;

bool SteeringCore::IsFinite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Vec3 SteeringCore::UnitOrZero(const Vec3& direction) {
    return IsFinite(direction) ? engine::Vector3::Normalized(direction) : engine::Vector3::zero;
}

// Dropping the height difference keeps a higher or lower target from tilting the aim.
Vec3 SteeringCore::FlatOffset(const Vec3& from, const Vec3& to) { return {to.x - from.x, 0.0f, to.z - from.z}; }

bool SteeringCore::CanFace(const Vec3& direction) {
    return IsFinite(direction) && engine::Vector3::Magnitude(direction) >= kShortestFacingDirection;
}

void SteeringCore::SetMoveTarget(const Vec3& target) { MovementDirection = FlatOffset(transform().position(), target); }

void SteeringCore::SetRotateFacePosition(const Vec3& target) {
    RotationDirection = FlatOffset(transform().position(), target);
}

void SteeringCore::RampSpeed(float sinceStart) {
    // The clamp stops a negative step from driving the speed away from its target.
    CurrentSpeed = engine::Mathf::MoveTowards(CurrentSpeed, Speed, std::max(0.0f, Acceleration * sinceStart));
}

engine::Quat SteeringCore::TurnStep(const engine::Quat& current, const engine::Quat& target, float step) const {
    // The share is of the remaining turn: at RotationSpeed 3, a 0.02 s step covers 6% of it.
    return engine::Quaternion::Lerp(current, target, RotationSpeed * step);
}
