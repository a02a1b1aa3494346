#include "engine/physics/CharacterController.h"

#include <array>
#include <btBulletDynamicsCommon.h>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/physics/ControllerSweeps.h"
#include "engine/physics/PhysicsInput.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeGeometry.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr int kMaxSlides = 4;
constexpr int kMaxOverlaps = 8;
constexpr int kRecoveryPasses = 3;
constexpr std::size_t kMaxHits = 8;
// Gap left in front of whatever a sweep ran into, so the next sweep does not start inside it.
constexpr float kBackOff = 1e-3f;
constexpr float kShortest = 1e-5f;
// How far past the point struck a ledge's top is looked for.
constexpr float kLedgeProbe = 0.02f;

struct PendingHit {
    std::uint32_t collider;
    Vec3 point;
    Vec3 normal;
    Vec3 direction;
    float travelled;
};

// The hits of one Move, each collider once, in the order they were met.
struct HitList {
    std::array<PendingHit, kMaxHits> hits{};
    std::size_t count = 0;
    void Add(const ColliderRecord& collider, const Vec3& point, const Vec3& normal, const Vec3& direction,
             float travelled) {
        for (std::size_t i = 0; i < count; ++i)
            if (hits[i].collider == collider.handle) return;
        if (count < kMaxHits) hits[count++] = {collider.handle, point, normal, direction, travelled};
    }
};

Vec3 Horizontal(const Vec3& v) { return {v.x, 0.0f, v.z}; }

// Everything one Move needs, so the steps below stay small.
struct Mover {
    btCollisionWorld& world;
    const std::vector<ColliderRecord*>& controllers;
    ColliderRecord& self;
    float cosSlope;
    float halfHeight;
    float stepOffset;
    float skinWidth;
    Vec3 position;
    std::uint8_t flags = CollisionFlagsNone;
    float travelled = 0.0f;
    HitList hits;

    void Classify(const Vec3& normal) {
        if (normal.y >= cosSlope)
            flags |= CollisionFlagsBelow;
        else if (normal.y <= -0.5f)
            flags |= CollisionFlagsAbove;
        else
            flags |= CollisionFlagsSides;
    }

    // Moves out of anything the capsule was left overlapping deeper than its skin (a controller that
    // walked into this one, a collider teleported onto it).
    void RecoverFromOverlaps() {
        for (int pass = 0; pass < kRecoveryPasses; ++pass) {
            std::array<ControllerOverlap, kMaxOverlaps> overlaps{};
            const int count = FindControllerOverlaps(world, controllers, self, position, skinWidth, overlaps.data(), kMaxOverlaps);
            bool pushed = false;
            for (int i = 0; i < count; ++i) {
                const ControllerOverlap& overlap = overlaps[static_cast<std::size_t>(i)];
                if (overlap.depth <= skinWidth) continue;
                position += overlap.normal * (overlap.depth + kBackOff);
                Classify(overlap.normal);
                pushed = true;
            }
            if (!pushed) return;
        }
    }

    // Advances as far as the sweep allows and returns what stopped it.
    ControllerSweepHit Advance(const Vec3& motion) {
        const float length = glm::length(motion);
        if (length < kShortest) return {};
        const ControllerSweepHit hit = SweepController(world, controllers, self, position, position + motion);
        const float advance = hit.hit ? std::max(0.0f, hit.fraction * length - kBackOff) : length;
        position += motion * (advance / length);
        travelled += advance;
        return hit;
    }

    // Climbs a ledge no higher than the step offset: up, along, and down onto it. A ledge is an
    // obstacle with a walkable top within reach just beyond the point struck; a steep slope has none,
    // so it stays a wall. On failure nothing moves.
    bool TryStepUp(const ControllerSweepHit& blocked, const Vec3& rest, Vec3& remaining) {
        const Vec3 along = Horizontal(rest);
        const float bottom = position.y - halfHeight;
        if (stepOffset <= 0.0f || glm::length(along) < kShortest || blocked.point.y - bottom > stepOffset) return false;
        const Vec3 beyond = blocked.point + Vector3::Normalized(along) * kLedgeProbe;
        const ControllerSweepHit top = RayToObstacle(world, self, {beyond.x, bottom + stepOffset + kBackOff, beyond.z},
                                                     {beyond.x, bottom - kBackOff, beyond.z});
        if (!top.hit || top.normal.y < cosSlope || top.point.y <= bottom + kBackOff) return false;

        const Vec3 start = position;
        const float startTravelled = travelled;
        Advance(Vector3::up * stepOffset);
        const float climb = position.y - start.y;
        if (start.y + climb - halfHeight + kBackOff < top.point.y) return Undo(start, startTravelled);
        const Vec3 raised = position;
        const ControllerSweepHit ahead = Advance(along);
        if (glm::length(Horizontal(position - raised)) < kShortest) return Undo(start, startTravelled);
        // Down again, landing on the ledge or on its edge; the next moves carry the capsule over it.
        const ControllerSweepHit below = Advance(Vector3::down * (climb + 2.0f * kBackOff));
        if (!below.hit || position.y < start.y) return Undo(start, startTravelled);
        travelled = startTravelled + glm::length(Horizontal(position - start));
        flags |= CollisionFlagsBelow;
        const float done = glm::length(Horizontal(position - raised));
        remaining = ahead.hit ? along * std::max(0.0f, 1.0f - done / glm::length(along)) : Vector3::zero;
        return true;
    }

    bool Undo(const Vec3& start, float startTravelled) {
        position = start;
        travelled = startTravelled;
        return false;
    }

    // Sweeps along the motion; at each obstacle the rest of the motion is turned along its surface.
    void Slide(const Vec3& motion) {
        const Vec3 intended = Vector3::Normalized(motion);
        Vec3 remaining = motion;
        for (int i = 0; i < kMaxSlides; ++i) {
            const float length = glm::length(remaining);
            if (length < kShortest) return;
            const Vec3 direction = remaining / length;
            const float before = travelled;
            const ControllerSweepHit hit = Advance(remaining);
            if (!hit.hit) return;
            const Vec3 rest = direction * std::max(0.0f, length - (travelled - before));
            const bool walkable = hit.normal.y >= cosSlope;
            if (!walkable && hit.normal.y > -0.5f && TryStepUp(hit, rest, remaining)) {
                hits.Add(*hit.collider, hit.point, hit.normal, direction, travelled);
                continue;
            }
            Classify(hit.normal);
            hits.Add(*hit.collider, hit.point, hit.normal, direction, travelled);
            // A slope too steep to walk is a wall: sliding must not carry the capsule up it.
            Vec3 surface = hit.normal;
            if (!walkable && surface.y > 0.0f) {
                const Vec3 flat = Vector3::Normalized(Horizontal(surface));
                if (flat != Vector3::zero) surface = flat;
            }
            remaining = rest - surface * glm::dot(rest, surface);
            // Sliding back against the intended motion means a corner: stop there.
            if (glm::dot(remaining, intended) <= 0.0f) return;
        }
    }
};

void DeliverHits(CharacterController& controller, const HitList& list, PhysicsWorld& world) {
    const Ref<GameObject> self(&controller.gameObject());
    const Ref<CharacterController> mover(&controller);
    for (std::size_t h = 0; h < list.count; ++h) {
        const PendingHit& pending = list.hits[h];
        for (std::size_t i = 0;; ++i) {
            GameObject* object = self.Get();
            const ColliderRecord* other = world.FindCollider(pending.collider);
            if (!object || !other || !mover || i >= object->components().size()) break;
            Component& component = *object->components()[i];
            if (!component.awoken() || component.destroyPending()) continue;
            ControllerColliderHit hit;
            hit.controller = mover.Get();
            hit.collider = other->collider;
            hit.gameObject = other->gameObject;
            hit.point = pending.point;
            hit.normal = pending.normal;
            hit.moveDirection = pending.direction;
            hit.moveLength = pending.travelled;
            Runtime::Guard(component, "OnControllerColliderHit", [&] { component.OnControllerColliderHit(hit); });
        }
    }
}

} // namespace

void CharacterController::SetRadius(float value) {
    if (_radius == value) return;
    _radius = value;
    ShapeChanged();
}

void CharacterController::SetHeight(float value) {
    if (_height == value) return;
    _height = value;
    ShapeChanged();
}

CollisionFlags CharacterController::Move(const Vec3& motion) {
    PhysicsWorld& world = PhysicsWorld::Instance();
    ColliderRecord* self = world.FindCollider(physicsHandle());
    _collisionFlags = CollisionFlagsNone;
    // A disabled controller, or one on an inactive object, does not move.
    if (!self || !AcceptFinite(*this, "Move", motion) || glm::length(motion) < _minMoveDistance) {
        _velocity = Vector3::zero;
        return _collisionFlags;
    }
    world.SyncController(*self);
    const Vec3 start = world.ControllerCentre(*self);
    const CapsuleSize size = ScaledCapsule(_radius, _height, 1, self->pose.scale);
    Mover mover{world.bullet(),
                world.controllers(),
                *self,
                std::cos(_slopeLimit * Mathf::Deg2Rad) - 1e-4f,
                0.5f * size.height,
                _stepOffset,
                _skinWidth,
                start,
                CollisionFlagsNone,
                0.0f,
                {}};
    mover.RecoverFromOverlaps();
    mover.Slide(motion);
    world.PlaceController(*self, mover.position);

    const float dt = Time::deltaTime;
    _velocity = dt > 0.0f ? (world.ControllerCentre(*self) - start) / dt : Vector3::zero;
    _collisionFlags = static_cast<CollisionFlags>(mover.flags);
    const CollisionFlags result = _collisionFlags;
    DeliverHits(*this, mover.hits, world); // may destroy this controller: nothing is read after it
    return result;
}

bool CharacterController::SimpleMove(const Vec3& speed) {
    const float dt = Time::deltaTime;
    if (isGrounded()) _fallSpeed = 0.0f;
    _fallSpeed += PhysicsWorld::Instance().gravity().y * dt;
    Move(Vec3(speed.x * dt, _fallSpeed * dt, speed.z * dt));
    if (isGrounded()) _fallSpeed = 0.0f;
    return isGrounded();
}

Vec3 CharacterController::ClosestPoint(const Vec3& position) const {
    const Transform& t = transform();
    const CapsuleSize size = ScaledCapsule(_radius, _height, 1, t.lossyScale());
    const Vec3 centre = t.position() + t.rotation() * (center() * t.lossyScale());
    const float half = 0.5f * size.height - size.radius;
    return ClosestPointOnCapsule(position, centre - Vector3::up * half, centre + Vector3::up * half, size.radius);
}

std::unique_ptr<btCollisionShape> CharacterController::CreateShape(const Vec3& scale) const {
    return MakeCapsuleShape(ScaledCapsule(_radius, _height, 1, scale), 1);
}

} // namespace engine
