#pragma once
// What the physics world keeps for each registered collider and rigid body. Internal to the physics
// sources; game code sees only the components.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
struct BodyRecord;
struct ColliderRecord;

enum class ColliderRole : std::uint8_t {
    Static,     // a solid collider with no body: moved only when its transform is
    Trigger,    // a volume that reports what enters it and stops nothing
    BodyPart,   // a solid collider that is one shape of a rigid body's compound
    Controller, // a character controller's capsule, moved by Move
};

// Where Bullet's user pointer leads: one loose collider or one rigid body.
struct BulletOwner {
    ColliderRecord* collider = nullptr;
    BodyRecord* body = nullptr;
};

// A world pose as read from a transform.
struct Pose {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1, 1, 1};
    bool SamePlace(const Pose& other) const { return position == other.position && rotation == other.rotation; }
};

inline constexpr unsigned long kPoseNeverSynced = ~0ul;

struct ColliderRecord {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    std::uint32_t handle = 0;
    ColliderRole role = ColliderRole::Static;
    BodyRecord* body = nullptr; // the rigid body the collider belongs to (parts, triggers on a body)
    int childIndex = -1;        // the part's index in its body's compound
    btTransform bodyLocal = btTransform::getIdentity(); // the part's pose in its body's Bullet frame
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object; // own Bullet object of a loose collider or controller
    BulletOwner owner;
    Pose pose;                  // the transform pose last pushed into Bullet (loose colliders, controllers)
    // The transform's pose version when the step last found `pose` matching it; while the version is
    // the same the transform has not moved, and the step passes the collider by.
    unsigned long syncedPoseVersion = kPoseNeverSynced;
    std::size_t listIndex = 0;  // slot in the world's list of loose colliders or controllers
    float innerRadius = 0.0f;   // radius of the largest sphere inside the shape, for continuous detection
    // Layer and parent when Bullet last paired the object; a change re-pairs it.
    int layer = 0;
    const void* parent = nullptr;
};

struct BodyRecord {
    Rigidbody* rigidbody = nullptr;
    GameObject* gameObject = nullptr;
    std::unique_ptr<btCompoundShape> compound;   // the shape of a body with several parts
    std::unique_ptr<btSphereShape> placeholder; // stands in for the shape of a body without colliders
    std::unique_ptr<btRigidBody> body;
    // The Bullet body's frame in the object's frame. A body with one collider is that collider's shape
    // itself, centred on it (so a resting ball keeps a steady contact); several make a compound at
    // the object's origin.
    btTransform shapeOffset = btTransform::getIdentity();
    btTransform ObjectToBullet(const Vec3& position, const Quat& rotation) const;
    void BulletToObject(Vec3& position, Quat& rotation) const;
    std::vector<ColliderRecord*> parts; // compound children, in child order
    BulletOwner owner;
    Pose pose;                 // the transform pose last pulled from or pushed into Bullet
    unsigned long syncedPoseVersion = kPoseNeverSynced; // as for colliders
    btTransform stepStart;     // pose before the current step, for the trigger sweep
    btVector3 stepStartVelocity{0, 0, 0};
    std::size_t listIndex = 0;
    bool inWorld = false;
    bool kinematic = false;
    int layer = 0;
    const void* parent = nullptr;
    bool dynamic() const { return !kinematic; }
};

// The collider a Bullet object and compound child index stand for.
inline ColliderRecord* PartOf(const btCollisionObject* object, int childIndex) {
    const auto* owner = static_cast<const BulletOwner*>(object->getUserPointer());
    if (!owner) return nullptr;
    if (owner->collider) return owner->collider;
    if (!owner->body) return nullptr;
    const auto& parts = owner->body->parts;
    if (childIndex >= 0 && childIndex < static_cast<int>(parts.size())) return parts[static_cast<std::size_t>(childIndex)];
    return parts.size() == 1 ? parts.front() : nullptr;
}

inline btTransform BodyRecord::ObjectToBullet(const Vec3& position, const Quat& rotation) const {
    const btTransform object(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w),
                             btVector3(position.x, position.y, position.z));
    return object * shapeOffset;
}

inline void BodyRecord::BulletToObject(Vec3& position, Quat& rotation) const {
    const btTransform object = body->getWorldTransform() * shapeOffset.inverse();
    const btVector3& p = object.getOrigin();
    const btQuaternion q = object.getRotation();
    position = {p.x(), p.y(), p.z()};
    rotation = Quat(q.w(), q.x(), q.y(), q.z());
}

inline const BulletOwner* OwnerOf(const btCollisionObject* object) {
    return static_cast<const BulletOwner*>(object->getUserPointer());
}

} // namespace engine
