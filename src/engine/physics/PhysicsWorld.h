#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/math/Math.h"

class btBroadphaseInterface;
class btCollisionObject;
class btCollisionDispatcher;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;
struct btOverlapFilterCallback;

namespace engine {

class CharacterController;
class GameObject;
class Collider;
class ColliderRegistry;
class ContactReporter;
class PhysicsQueries;
class Rigidbody;
struct BodyRecord;
struct ColliderRecord;
struct Pose;

// The simulation behind every collider, rigid body and character controller. It joins the frame loop
// the first time anything asks for it, and runs in each fixed step after FixedUpdate:
//  1 transforms that game code moved are pushed into Bullet (teleports; kinematic bodies and static
//    colliders follow their transforms);
//  2 forces added since the last step, and drag, change the bodies' velocities;
//  3 Bullet advances one step of the fixed length (fast bodies use continuous detection);
//  4 the new poses of the dynamic bodies are written into their transforms;
//  5 trigger volumes crossed during the step are found by sweeping each moving body's shapes from
//    its old pose to its new one, so a fast ball cannot cross a thin volume unseen;
//  6 trigger enter / exit and collision enter are delivered to the components of both objects (and of
//    the body's object when a collider sits on a child), once per contact start, each call guarded so
//    one failing component fails alone. Disabled components hear them too, so a contact can switch a
//    behaviour back on; a collider that leaves the world (disabled, deactivated, destroyed) reports no
//    exit.
// Components register in OnEnable and leave in OnDisable / OnDestroy, so the world outlives scene
// unloads and Runtime::Reset; when it becomes empty Bullet is rebuilt, so every scene starts from the
// same simulation state.
class PhysicsWorld final : public EngineSystem {
public:
    static PhysicsWorld& Instance();
    ~PhysicsWorld() override;

    void PhysicsStep(float fixedDeltaTime) override;
    // Pushes transforms moved by game code into the simulation now instead of at the next step.
    void SyncTransforms();

    Vec3 gravity() const { return _gravity; }
    void SetGravity(const Vec3& value);
    // Approach speed below which contacts do not bounce.
    float bounceThreshold() const { return _bounceThreshold; }
    void SetBounceThreshold(float value);
    // Re-evaluates which objects meet, after the layer rules changed.
    void RefreshPairs();

    int colliderCount() const;
    int bodyCount() const { return static_cast<int>(_bodies.size()); }

    // For the physics components.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void RefreshCollider(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void RefreshBody(Rigidbody& body);
    // Puts the Bullet body at its transform's pose. With `asMotion` a kinematic body is moved so that
    // the solver sees a velocity; otherwise it is a teleport.
    void PushBodyPose(Rigidbody& body, bool asMotion);
    // Character controllers: the capsule follows a teleported transform; PlaceController moves the
    // capsule centre and the transform together.
    ColliderRecord* FindCollider(std::uint32_t handle) const;
    void SyncController(ColliderRecord& record);
    Vec3 ControllerCentre(const ColliderRecord& record) const;
    void PlaceController(ColliderRecord& record, const Vec3& centre);

    const std::vector<ColliderRecord*>& controllers() const { return _controllers; }
    btDiscreteDynamicsWorld& bullet() { return *_world; }
    PhysicsQueries& queries() { return *_queries; }

private:
    PhysicsWorld();
    void CreateBullet();
    void DestroyBullet();
    // An empty world starts again from a fresh Bullet, so one scene's history cannot change the next.
    void RebuildBulletIfIdle();

    void AddLooseObject(ColliderRecord& record, const Pose& pose);
    void RebuildBody(BodyRecord& record);
    void RemoveRecordFromBullet(ColliderRecord& record);
    void ForgetBody(BodyRecord& record);
    void TeleportBody(BodyRecord& record, const Pose& pose, bool asMotion);
    void ApplyPendingForces(float step);
    void PullDynamicPoses();
    void SweepBodiesThroughTriggers();
    // A static collider moved onto a sleeping body must wake it, or it would sink into it unanswered.
    void WakeBodiesAround(const btCollisionObject& object);
    // Re-pairs an object whose layer or parent changed, since those decide whom it meets.
    void RepairIfRegrouped(btCollisionObject& object, int& layer, const void*& parent, const GameObject& owner);

    friend class Collider;
    friend class Rigidbody;
    void ForgetCollider(Collider& collider); // from destructors: no hooks ran, so touch no objects
    void ForgetBody(Rigidbody& body);

    std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btBroadphaseInterface> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;
    std::unique_ptr<btOverlapFilterCallback> _pairFilter;
    std::unique_ptr<PhysicsQueries> _queries;
    std::unique_ptr<ColliderRegistry> _registry;
    std::unique_ptr<ContactReporter> _contacts;

    std::vector<std::unique_ptr<BodyRecord>> _bodies;
    std::vector<ColliderRecord*> _loose;       // static colliders and triggers
    std::vector<ColliderRecord*> _controllers;
    std::vector<std::uint32_t> _toRefresh;     // colliders whose scale changed, rebuilt after the sync

    Vec3 _gravity{0.0f, -9.81f, 0.0f};
    float _bounceThreshold = 2.0f;
    bool _stepping = false;
    bool _delivering = false;
    bool _used = false; // something was registered since Bullet was last built
};

} // namespace engine
