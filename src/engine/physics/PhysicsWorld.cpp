/*
 * Mirrors the scene's colliders, rigid bodies and character controllers in a Bullet world and
 * carries poses and velocities between the two. A registered component has a record that owns its
 * Bullet side and remembers the pose, layer and parent last seen; syncing compares that memory
 * with the transforms to find what game code changed. Solid colliders on a registered body become
 * shapes of that body, while statics, triggers and controllers are collision objects of their own.
 * Bullet keeps raw pointers to all of these, so an object must leave the world before its record
 * or shape is freed.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <btBulletDynamicsCommon.h>

#include "engine/core/Log.h"
#include "engine/physics/BulletConversions.h"
#include "engine/physics/BulletHooks.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderRegistry.h"
#include "engine/physics/ContactReporter.h"
#include "engine/physics/PhysicsInput.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeMeasures.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Bodies slower than this for two seconds fall asleep (Bullet's own defaults would put a slowly
// rolling ball to sleep).
constexpr float kSleepLinear = 0.05f;
constexpr float kSleepAngular = 0.05f;
// Radius of the sphere that stands in for the shape of a body without solid colliders, so its
// compound is not empty.
constexpr float kPlaceholderRadius = 0.01f;
// Floor for the mass of a dynamic body: Bullet takes a mass of 0 to mean immovable, so a body set
// to 0 is simulated with 0.0001 instead.
constexpr float kLightest = 1e-4f;
// A body that moved less than this in a step is left to the contact points for its triggers.
constexpr float kSweepMinimum = 1e-3f;

Pose ReadPose(const Transform& t) { return {t.position(), t.rotation(), t.lossyScale()}; }

// A transform game code moved somewhere that is not a number is left where the simulation had it.
bool AcceptPose(const Component& component, const Pose& pose) {
    // Stops at the first part that is not finite, so one bad transform is refused once per check
    // and not three times.
    return AcceptFinite(component, "transform", pose.position) && AcceptFinite(component, "transform", pose.rotation) &&
           AcceptFinite(component, "transform", pose.scale);
}

// World pose of a collider's shape: the object's pose moved by the scaled center offset.
btTransform ShapeTransform(const Pose& pose, const Vec3& center) {
    // The scale only stretches the center offset here; the shape itself is built at the right
    // size. With center (0, 1, 0), scale 2 and no rotation, the shape sits 2 units above the
    // object's position.
    return ToBullet(pose.position + pose.rotation * (center * pose.scale), pose.rotation);
}

// Removes in constant time by moving the last item into the gap, so the list's order is not kept.
// Removing A from [A, B, C] gives [C, B], and C's listIndex becomes 0.
template <typename T>
void SwapRemove(std::vector<T*>& list, T* item) {
    const std::size_t index = item->listIndex;
    // An item whose index does not lead back to itself is not in this list, and the list is left
    // as it is.
    if (index >= list.size() || list[index] != item) return;
    list[index] = list.back();
    list[index]->listIndex = index;
    list.pop_back();
}

} // namespace

PhysicsWorld& PhysicsWorld::Instance() {
    // Never destroyed: colliders of scenes torn down at exit still leave it safely.
    static PhysicsWorld* world = [] {
        auto* created = new PhysicsWorld();
        Runtime::AddSystem(created);
        return created;
    }();
    return *world;
}

// The pair filter, registry and contact reporter are made once and survive every rebuild of
// Bullet. They must exist before CreateBullet, which hands the filter and the reporter on as raw
// pointers.
PhysicsWorld::PhysicsWorld()
    : _pairFilter(std::make_unique<PairFilter>()), _registry(std::make_unique<ColliderRegistry>()),
      _contacts(std::make_unique<ContactReporter>()) {
    _loose.reserve(256);
    _controllers.reserve(64);
    _bodies.reserve(64);
    _toRefresh.reserve(16);
    CreateBullet();
}

PhysicsWorld::~PhysicsWorld() {
    Runtime::RemoveSystem(this);
    // Done here and not left to the members' own destruction, which would free the bodies while
    // the Bullet world still pointed at them.
    DestroyBullet();
}

// Builds from the bottom up, since the world takes pointers to the parts made before it. Also
// called for a rebuild, so gravity and bounce threshold come from the stored fields and settings
// made earlier carry over.
void PhysicsWorld::CreateBullet() {
    _configuration = std::make_unique<btDefaultCollisionConfiguration>();
    _dispatcher = std::make_unique<btCollisionDispatcher>(_configuration.get());
    _dispatcher->setNearCallback(&NearCallback);
    SetTriggerReporter(_contacts.get());
    _broadphase = std::make_unique<btDbvtBroadphase>();
    _solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    _world = std::make_unique<ClampingDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                       _configuration.get());
    // With this callback installed Bullet asks it whether two objects may pair, instead of
    // comparing the filter groups and masks given when they are added.
    _world->getPairCache()->setOverlapFilterCallback(_pairFilter.get());
    // Statics are moved by hand (with their bounds refreshed then); only moving bodies need new bounds
    // every step.
    _world->setForceUpdateAllAabbs(false);
    _world->setGravity(ToBullet(_gravity));
    _world->getSolverInfo().m_restitutionVelocityThreshold = _bounceThreshold;
    _queries = std::make_unique<PhysicsQueries>(*_world);
    // A global of Bullet's, called only for contacts where at least one object carries
    // CF_CUSTOM_MATERIAL_CALLBACK. That is why the flag is set on each object added to the world
    // here.
    gContactAddedCallback = &CombineMaterials;
    _used = false;
}

// Reverse order of creation: the world still uses the broadphase and dispatcher while it is being
// destroyed.
void PhysicsWorld::DestroyBullet() {
    _queries.reset();
    _world.reset();
    _solver.reset();
    _broadphase.reset();
    _dispatcher.reset();
    _configuration.reset();
}

void PhysicsWorld::RebuildBulletIfIdle() {
    // Nothing to do if Bullet is still fresh. During a step or a delivery Bullet's objects are in
    // use further up the call stack, so an empty world must wait for a later registration.
    if (!_used || _stepping || _delivering || _registry->count() != 0 || !_bodies.empty()) return;
    DestroyBullet();
    CreateBullet();
    _contacts->Clear();
    _registry->RenumberIfEmpty();
}

int PhysicsWorld::colliderCount() const { return _registry->count(); }

ColliderRecord* PhysicsWorld::FindCollider(std::uint32_t handle) const { return _registry->Find(handle); }

// The value is also kept in _gravity, from which RebuildBody and CreateBullet set it again.
void PhysicsWorld::SetGravity(const Vec3& value) {
    _gravity = value;
    _world->setGravity(ToBullet(value));
    // Bullet updates only awake bodies; sleeping ones must not wake up under the old gravity.
    for (const auto& record : _bodies)
        if (record->rigidbody->useGravity() && !record->kinematic) record->body->setGravity(ToBullet(value));
}

void PhysicsWorld::SetBounceThreshold(float value) {
    // Negative values become 0, and so does NaN, because the comparison inside std::max fails and
    // its first argument is returned.
    _bounceThreshold = std::max(0.0f, value);
    _world->getSolverInfo().m_restitutionVelocityThreshold = _bounceThreshold;
}

// Bullet asks the pair filter only when a pair is first found, so pairs already cached would keep
// the old answer. Refreshing a proxy drops its pairs and lets them be found and filtered again.
void PhysicsWorld::RefreshPairs() {
    auto& objects = _world->getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) _world->refreshBroadphaseProxy(objects[i]);
}

// ----- colliders

void PhysicsWorld::AddCollider(Collider& collider) {
    // Repeated calls are harmless: a collider that already has a handle is left alone, as is one
    // that is inactive or about to be destroyed.
    if (collider._handle != 0 || collider.destroyPending() || !collider.isActiveAndEnabled()) return;
    const Pose pose = ReadPose(collider.transform());
    if (!AcceptPose(collider, pose)) return;
    // Must come before the registry creates the record, because with that record the world would
    // no longer count as empty.
    RebuildBulletIfIdle();
    ColliderRecord* record = _registry->Create(collider);
    if (!record) {
        Debug::LogWarning("Too many colliders: " + collider.gameObject().name + " is left out of the physics world");
        return;
    }
    _used = true;
    collider._handle = record->handle;
    record->shape = collider.CreateShape(pose.scale);
    record->innerRadius = InnerRadius(*record->shape);
    // Layer, parent and pose are what SyncTransforms later compares against to notice a change.
    record->layer = collider.gameObject().layer;
    record->parent = collider.transform().parent();
    record->pose = pose;

    // Tested first, so a controller takes this path whatever its trigger setting or attached body.
    if (collider.IsController()) {
        record->role = ColliderRole::Controller;
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, record->shape.get());
        auto capsule = std::make_unique<btRigidBody>(info);
        // A mass of 0 makes Bullet mark the body static. That flag is swapped for the kinematic
        // one, so Bullet derives a velocity from the capsule's movement and can push bodies with
        // it.
        capsule->setCollisionFlags((capsule->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                   btCollisionObject::CF_KINEMATIC_OBJECT |
                                   btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
        capsule->forceActivationState(DISABLE_DEACTIVATION);
        capsule->setUserPointer(&record->owner);
        // The capsule stays upright however the object is turned; the rotation only swings the
        // center offset. ControllerCentre reads record->pose, which is why the pose is stored
        // above.
        const btTransform at(btQuaternion::getIdentity(), ToBullet(ControllerCentre(*record)));
        capsule->setWorldTransform(at);
        // Both poses start equal; otherwise the first step would see a jump from the origin and
        // turn it into a huge velocity.
        capsule->setInterpolationWorldTransform(at);
        _world->addRigidBody(capsule.get());
        record->object = std::move(capsule);
        record->listIndex = _controllers.size();
        _controllers.push_back(record);
        return;
    }

    Rigidbody* body = collider.attachedRigidbody();
    // A Rigidbody that is not registered yet counts as none, so its solid collider becomes a
    // static for now. AddBody registers it again once the body exists.
    BodyRecord* bodyRecord = body ? body->_record : nullptr;
    if (collider.isTrigger()) {
        record->role = ColliderRole::Trigger;
        // A trigger on a body is still an object of its own and not part of the body's shape; the
        // link only tells which body carries it, and is null for a free one.
        record->body = bodyRecord;
        AddLooseObject(*record, pose);
    } else if (bodyRecord) {
        record->role = ColliderRole::BodyPart;
        record->body = bodyRecord;
        bodyRecord->parts.push_back(record);
        RebuildBody(*bodyRecord);
    } else {
        record->role = ColliderRole::Static;
        AddLooseObject(*record, pose);
    }
}

void PhysicsWorld::AddLooseObject(ColliderRecord& record, const Pose& pose) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(record.shape.get());
    // Without contact response Bullet still finds a trigger's overlaps, but the solver pushes
    // nothing away from it.
    int flags = btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (record.role == ColliderRole::Trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    object->setUserPointer(&record.owner);
    object->setWorldTransform(ShapeTransform(pose, record.collider->center()));
    // A solid static sleeps, so Bullet does not refresh its bounds every step. A trigger stays awake:
    // it must notice a sleeping ball it is created around or moved onto.
    if (record.role == ColliderRole::Trigger)
        object->forceActivationState(DISABLE_DEACTIVATION);
    else
        object->setActivationState(ISLAND_SLEEPING);
    _world->addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter);
    record.object = std::move(object);
    record.listIndex = _loose.size();
    _loose.push_back(&record);
}

void PhysicsWorld::RemoveRecordFromBullet(ColliderRecord& record) {
    // A body part has no object of its own: its shape lives in the body and is released by
    // RebuildBody or ForgetBody.
    if (!record.object) return;
    if (record.role == ColliderRole::Controller) {
        // The cast holds because AddCollider creates a btRigidBody for this role. Such an object
        // has to leave through removeRigidBody, which also clears it from the list of moving
        // bodies Bullet keeps.
        _world->removeRigidBody(static_cast<btRigidBody*>(record.object.get()));
        SwapRemove(_controllers, &record);
    } else {
        _world->removeCollisionObject(record.object.get());
        SwapRemove(_loose, &record);
    }
    record.object.reset();
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    ColliderRecord* record = _registry->Find(collider._handle);
    // Cleared before anything else, so the collider counts as unregistered even if no record is
    // found, and AddCollider will accept it again.
    collider._handle = 0;
    if (!record) return;
    if (record->role == ColliderRole::BodyPart && record->body) {
        BodyRecord& body = *record->body;
        body.parts.erase(std::remove(body.parts.begin(), body.parts.end(), record), body.parts.end());
        RebuildBody(body); // drops the compound's reference to this part's shape
    } else {
        RemoveRecordFromBullet(*record);
    }
    // Last, because the record owns the shape, and Bullet must have let go of it by now.
    _registry->Destroy(*record);
}

void PhysicsWorld::RefreshCollider(Collider& collider) {
    if (collider._handle == 0) return;
    // Leaving and joining again re-reads scale, layer, role and body in one go. The old record is
    // destroyed, so pointers to it are dead afterwards; a collider that is no longer active stays
    // out.
    RemoveCollider(collider);
    AddCollider(collider);
}

void PhysicsWorld::ForgetCollider(Collider& collider) {
    ColliderRecord* record = _registry->Find(collider._handle);
    collider._handle = 0;
    if (!record) return;
    if (record->role == ColliderRole::BodyPart && record->body) {
        // Taking out just this part would need RebuildBody, which reads the transforms of the body
        // and its other colliders. Dropping the whole body avoids those reads.
        ForgetBody(*record->body); // releases this part with the others
        return;
    }
    RemoveRecordFromBullet(*record);
    _registry->Destroy(*record);
}

// ----- rigid bodies

void PhysicsWorld::AddBody(Rigidbody& body) {
    // A body that is already registered is left alone, so its record is never doubled.
    if (body._record || body.destroyPending() || !body.isActiveAndEnabled()) return;
    if (!AcceptPose(body, ReadPose(body.transform()))) return;
    RebuildBulletIfIdle();
    _used = true;
    auto record = std::make_unique<BodyRecord>();
    record->rigidbody = &body;
    record->gameObject = &body.gameObject();
    record->owner.body = record.get();
    record->compound = std::make_unique<btCompoundShape>();
    record->placeholder = std::make_unique<btSphereShape>(kPlaceholderRadius);
    // The mass of 1 and the empty compound only serve to construct the body; RebuildBody below
    // replaces both.
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, record->compound.get());
    record->body = std::make_unique<btRigidBody>(info);
    record->body->setUserPointer(&record->owner);
    record->listIndex = _bodies.size();
    // Taken before the move empties the local pointer. Records sit behind unique_ptr, so their
    // addresses stay valid while the vector grows, and parts, triggers and Bullet's user pointer
    // can refer to them.
    body._record = record.get();
    _bodies.push_back(std::move(record));
    RebuildBody(*body._record);

    // Solid colliders already in the world that now belong to this body move into it; triggers learn
    // which body carries them.
    for (Collider* collider : body.gameObject().GetComponentsInChildren<Collider>(true)) {
        // Colliders below a nested Rigidbody belong to that one and are skipped.
        if (!collider->registered() || collider->IsController() || collider->attachedRigidbody() != &body) continue;
        RemoveCollider(*collider);
        AddCollider(*collider);
    }
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    BodyRecord* record = body._record;
    if (!record) return;
    // Saved while the Bullet body still exists. RebuildBody starts from these fields when a body
    // is not in the world, so one that is removed and added again keeps its speed.
    body._velocity = body.velocity();
    body._angularVelocity = body.angularVelocity();
    // Its colliders stay in the world as statics (and its triggers as free volumes).
    std::vector<Collider*> returning;
    // Collected before ForgetBody, which empties the parts and clears the triggers' links, and
    // into a separate list because adding colliders again changes _loose.
    for (ColliderRecord* part : record->parts) returning.push_back(part->collider);
    for (ColliderRecord* loose : _loose)
        if (loose->body == record) returning.push_back(loose->collider);
    ForgetBody(*record);
    for (Collider* collider : returning) {
        // Former parts already lost their handle in ForgetBody, so this takes out only the
        // triggers. AddCollider then finds no body record and makes the solid ones static.
        RemoveCollider(*collider);
        if (!collider->gameObject().destroyPending()) AddCollider(*collider);
    }
}

void PhysicsWorld::ForgetBody(Rigidbody& body) {
    if (body._record) ForgetBody(*body._record);
}

void PhysicsWorld::ForgetBody(BodyRecord& record) {
    // The Bullet body goes first, then the compound's references to the shapes, and only then the
    // parts that own those shapes.
    if (record.inWorld) _world->removeRigidBody(record.body.get());
    record.inWorld = false;
    btCompoundShape& compound = *record.compound;
    while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    for (ColliderRecord* part : record.parts) {
        part->collider->_handle = 0;
        _registry->Destroy(*part);
    }
    record.parts.clear();
    for (ColliderRecord* loose : _loose)
        if (loose->body == &record) loose->body = nullptr;
    record.rigidbody->_record = nullptr;
    // Copied out because the move below can already free the record; from there on the reference
    // must not be used.
    const std::size_t index = record.listIndex;
    if (index < _bodies.size() && _bodies[index].get() == &record) {
        _bodies[index] = std::move(_bodies.back());
        _bodies[index]->listIndex = index;
        _bodies.pop_back();
    }
}

void PhysicsWorld::RefreshBody(Rigidbody& body) {
    if (body._record) RebuildBody(*body._record);
}

// The one place where a body's shape, mass, flags and pose are set, used when it is added, when
// its parts or settings change and when its scale changes. The body is taken out of the world and
// added again because Bullet sorts it by static, kinematic or dynamic on entry, so a switch made
// in place would leave it filed wrongly.
void PhysicsWorld::RebuildBody(BodyRecord& record) {
    Rigidbody& rigidbody = *record.rigidbody;
    btRigidBody& body = *record.body;
    btVector3 linear = ToBullet(rigidbody._velocity);
    btVector3 angular = ToBullet(rigidbody._angularVelocity);
    // A body in the world has its current speed in Bullet, so that wins over the stored fields.
    if (record.inWorld) {
        linear = body.getLinearVelocity();
        angular = body.getAngularVelocity();
        _world->removeRigidBody(&body);
        record.inWorld = false;
    }

    btCompoundShape& compound = *record.compound;
    while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    record.pose = ReadPose(rigidbody.transform());
    record.layer = record.gameObject->layer;
    record.parent = rigidbody.transform().parent();
    record.kinematic = rigidbody._isKinematic;
    const btTransform objectWorld = ToBullet(record.pose.position, record.pose.rotation);
    // Part poses are wanted relative to the object. An unrotated object at (5, 0, 0) with a child
    // collider at (5, 1, 0) and no center offset gives that part a bodyLocal of (0, 1, 0).
    const btTransform toObject = objectWorld.inverse();
    float inner = 1e9f;
    for (std::size_t i = 0; i < record.parts.size(); ++i) {
        ColliderRecord& part = *record.parts[i];
        // Matches the order in which the parts are added to the compound below.
        part.childIndex = static_cast<int>(i);
        part.pose = ReadPose(part.collider->transform());
        part.bodyLocal = toObject * ShapeTransform(part.pose, part.collider->center());
        inner = std::min(inner, part.innerRadius);
    }
    // A single shape is used directly, without a compound. The Bullet body then sits at the
    // shape's center and shapeOffset holds its distance from the object: a collider centered 1
    // unit up gives an offset of (0, 1, 0) and an identity bodyLocal. With several parts the
    // body's origin, and so its center of mass, is the object's own position.
    if (record.parts.size() == 1) {
        ColliderRecord& part = *record.parts.front();
        record.shapeOffset = part.bodyLocal;
        part.bodyLocal = btTransform::getIdentity();
        body.setCollisionShape(part.shape.get());
    } else {
        record.shapeOffset = btTransform::getIdentity();
        for (const ColliderRecord* part : record.parts) compound.addChildShape(part->bodyLocal, part->shape.get());
        if (record.parts.empty()) compound.addChildShape(btTransform::getIdentity(), record.placeholder.get());
        body.setCollisionShape(&compound);
    }
    // Comes after the branch above because the body's place in Bullet depends on shapeOffset.
    const btTransform bodyWorld = record.ObjectToBullet(record.pose.position, record.pose.rotation);

    int flags = (body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT)) |
                btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (record.kinematic) {
        // Setting mass 0 raises the static flag again; the next line overwrites the flags and so
        // removes it. The order of these two matters.
        body.setMassProps(0.0f, btVector3(0, 0, 0));
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Forced, because Bullet ignores an ordinary state change on a body marked
        // DISABLE_DEACTIVATION. The dynamic branch needs the same to get back out of that state.
        body.forceActivationState(DISABLE_DEACTIVATION);
        body.setCcdMotionThreshold(0.0f);
        linear.setZero();
        angular.setZero();
    } else {
        const float mass = std::max(rigidbody._mass, kLightest);
        body.setMassProps(mass, InertiaOf(record, mass));
        body.setCollisionFlags(flags);
        body.forceActivationState(ACTIVE_TAG);
        body.setDeactivationTime(0.0f);
        // Continuous detection for anything that moves more than half its thickness in one step.
        const bool solid = !record.parts.empty();
        // Scaled by the thinnest part: an inner radius of 0.5 gives a threshold of 0.25 and a
        // swept sphere of 0.45. A threshold of 0 turns continuous detection off, which suits a
        // body with only the placeholder.
        body.setCcdMotionThreshold(solid ? 0.5f * inner : 0.0f);
        body.setCcdSweptSphereRadius(solid ? 0.9f * inner : 0.0f);
    }
    body.updateInertiaTensor();
    body.setDamping(0.0f, 0.0f); // drag is applied by the world, in the engine's own form
    body.setSleepingThresholds(kSleepLinear, kSleepAngular);
    body.setAngularFactor(rigidbody._freezeRotation ? 0.0f : 1.0f);
    int bodyFlags = body.getFlags();
    // Adding a body gives it the world's gravity unless this flag is set, so the zero gravity
    // below would be lost without it.
    bodyFlags = rigidbody._useGravity ? (bodyFlags & ~BT_DISABLE_WORLD_GRAVITY) : (bodyFlags | BT_DISABLE_WORLD_GRAVITY);
    body.setFlags(bodyFlags);
    // Bullet stores gravity as a force, acceleration times mass, so this has to follow
    // setMassProps.
    body.setGravity(rigidbody._useGravity ? ToBullet(_gravity) : btVector3(0, 0, 0));
    body.setWorldTransform(bodyWorld);
    body.setInterpolationWorldTransform(bodyWorld);
    body.setLinearVelocity(linear);
    // The factor is 0 when rotation is frozen, which also stops any spin the body had before.
    body.setAngularVelocity(angular * body.getAngularFactor());
    body.setInterpolationLinearVelocity(linear);
    body.setInterpolationAngularVelocity(angular);
    body.clearForces();
    _world->addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    record.inWorld = true;
}

// Moves the body without touching its velocity, so a falling ball that is teleported goes on
// falling at the same speed.
void PhysicsWorld::TeleportBody(BodyRecord& record, const Pose& pose, bool asMotion) {
    btRigidBody& body = *record.body;
    const btTransform at = record.ObjectToBullet(pose.position, pose.rotation);
    body.setWorldTransform(at);
    // A kinematic body moved as motion keeps its old interpolation pose, from which Bullet works out
    // the velocity it pushes with.
    if (!(asMotion && record.kinematic)) body.setInterpolationWorldTransform(at);
    // A sleeping body moved into the air would otherwise hang there.
    if (!record.kinematic) body.activate(true);
    // Stored so that the next sync finds nothing to do. For a kinematic move this is essential: a
    // second teleport would reset the interpolation pose and wipe out the motion. Scale is left
    // alone because a change of it needs RebuildBody.
    record.pose.position = pose.position;
    record.pose.rotation = pose.rotation;
    if (record.inWorld) _world->updateSingleAabb(&body);
}

void PhysicsWorld::PushBodyPose(Rigidbody& body, bool asMotion) {
    if (!body._record) return;
    // The caller writes the transform first; the pose is read back from it here.
    TeleportBody(*body._record, ReadPose(body.transform()), asMotion);
}

// ----- character controllers

Vec3 PhysicsWorld::ControllerCentre(const ColliderRecord& record) const {
    // Uses the recorded pose, not the live transform, so callers update the record first. At
    // height 3 with a center offset of 1 and a scale of 2, the centre is at height 5.
    return record.pose.position + record.pose.rotation * (record.collider->center() * record.pose.scale);
}

// Acts only on moves made from outside. PlaceController records where it put the transform, so its
// own moves compare equal here and keep their velocity.
void PhysicsWorld::SyncController(ColliderRecord& record) {
    const Transform& transform = record.collider->transform();
    const Vec3 position = transform.position();
    const Quat rotation = transform.rotation();
    if (position == record.pose.position && rotation == record.pose.rotation) return;
    if (!AcceptFinite(*record.collider, "transform", position) || !AcceptFinite(*record.collider, "transform", rotation))
        return;
    record.pose.position = position;
    record.pose.rotation = rotation;
    // A teleport: no velocity for the solver to push bodies with.
    auto& capsule = static_cast<btRigidBody&>(*record.object);
    const btTransform at(btQuaternion::getIdentity(), ToBullet(ControllerCentre(record)));
    capsule.setWorldTransform(at);
    capsule.setInterpolationWorldTransform(at);
    _world->updateSingleAabb(&capsule);
}

void PhysicsWorld::PlaceController(ColliderRecord& record, const Vec3& centre) {
    Transform& transform = record.collider->transform();
    const Vec3 offset = record.pose.rotation * (record.collider->center() * record.pose.scale);
    transform.SetPosition(centre - offset);
    // Read back instead of reusing the computed value: a transform may return a slightly different
    // position than it was given, and SyncController compares exactly.
    record.pose.position = transform.position();
    // Only the current pose moves: Bullet derives the capsule's velocity from the last step's pose.
    record.object->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(ControllerCentre(record))));
    _world->updateSingleAabb(record.object.get());
}

// ----- the step

void PhysicsWorld::RepairIfRegrouped(btCollisionObject& object, int& layer, const void*& parent, const GameObject& owner) {
    // The parent pointer is only compared, never followed, so it does no harm if the old parent is
    // gone.
    const void* currentParent = owner.transform().parent();
    if (owner.layer == layer && currentParent == parent) return;
    layer = owner.layer;
    parent = currentParent;
    _world->refreshBroadphaseProxy(&object);
}

void PhysicsWorld::WakeBodiesAround(const btCollisionObject& object) {
    btVector3 low, high;
    // Tests boxes at the object's new pose, so a body that is merely close may be woken too; it
    // simply falls asleep again.
    object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
    WakeCallback wake;
    _broadphase->aabbTest(low, high, wake);
}

void PhysicsWorld::SyncTransforms() {
    for (std::size_t i = 0; i < _bodies.size(); ++i) {
        BodyRecord& record = *_bodies[i];
        const Transform& transform = record.rigidbody->transform();
        // The version is a cheap first test. After a step the transforms written by
        // PullDynamicPoses also look changed, but their pose equals the recorded one and causes no
        // teleport.
        if (transform.poseVersion() != record.syncedPoseVersion) {
            const Pose pose = ReadPose(transform);
            // The version is not recorded for a refused pose, so it is looked at again in every
            // sync until it becomes valid.
            if (!AcceptPose(*record.rigidbody, pose)) continue;
            if (pose.scale != record.pose.scale) {
                RebuildBody(record);
                continue;
            }
            if (!pose.SamePlace(record.pose)) TeleportBody(record, pose, false);
            record.syncedPoseVersion = transform.poseVersion();
        }
        if (record.inWorld) RepairIfRegrouped(*record.body, record.layer, record.parent, *record.gameObject);
    }
    for (ColliderRecord* record : _loose) {
        const Transform& transform = record->collider->transform();
        if (transform.poseVersion() != record->syncedPoseVersion) {
            const Pose pose = ReadPose(transform);
            if (!AcceptPose(*record->collider, pose)) continue;
            if (pose.scale != record->pose.scale) {
                // Refreshing right here would remove the record from the list being walked.
                // Handles are kept instead of pointers, so a record that is gone by then is just
                // not found.
                _toRefresh.push_back(record->handle);
                continue;
            }
            if (!pose.SamePlace(record->pose)) {
                record->pose = pose;
                record->object->setWorldTransform(ShapeTransform(pose, record->collider->center()));
                _world->updateSingleAabb(record->object.get());
                // Only solids need this, since triggers stay awake themselves.
                if (record->role == ColliderRole::Static) WakeBodiesAround(*record->object);
            }
            record->syncedPoseVersion = transform.poseVersion();
        }
        RepairIfRegrouped(*record->object, record->layer, record->parent, *record->gameObject);
    }
    for (ColliderRecord* record : _controllers) {
        if (record->collider->transform().lossyScale() != record->pose.scale) {
            _toRefresh.push_back(record->handle);
            continue;
        }
        SyncController(*record);
        RepairIfRegrouped(*record->object, record->layer, record->parent, *record->gameObject);
    }
    for (std::uint32_t handle : _toRefresh)
        if (ColliderRecord* record = _registry->Find(handle)) RefreshCollider(*record->collider);
    _toRefresh.clear();
}

void PhysicsWorld::ApplyPendingForces(float step) {
    for (const auto& owned : _bodies) {
        BodyRecord& record = *owned;
        Rigidbody& rigidbody = *record.rigidbody;
        if (!record.inWorld) continue;
        btRigidBody& body = *record.body;
        Vec3 linear, angularImpulse, angularChange;
        const bool pending = rigidbody._hasPending;
        // Taken even for a kinematic body, whose changes are then dropped by the next line.
        if (pending) rigidbody.TakePendingChanges(step, body.getInvMass(), linear, angularImpulse, angularChange);
        // A sleeping body without new forces is skipped, so drag does not disturb its sleep.
        if (record.kinematic || (!pending && !body.isActive())) continue;
        btVector3 v = body.getLinearVelocity();
        btVector3 w = body.getAngularVelocity();
        if (pending) {
            v += ToBullet(linear);
            // The impulse is divided by the body's inertia, while the direct change is added as it
            // is.
            w += body.getInvInertiaTensorWorld() * ToBullet(angularImpulse) + ToBullet(angularChange);
            w *= body.getAngularFactor();
            body.activate(true);
        }
        // Dividing can slow a body but never reverse it, however large the drag. At 10 units per
        // second, with drag 1 and a step of 0.02, the speed becomes 10 / 1.02, about 9.8.
        v /= 1.0f + rigidbody._drag * step;
        w /= 1.0f + rigidbody._angularDrag * step;
        body.setLinearVelocity(v);
        body.setAngularVelocity(w);
    }
}

void PhysicsWorld::PullDynamicPoses() {
    for (const auto& owned : _bodies) {
        BodyRecord& record = *owned;
        // Kinematic bodies follow their transforms, so writing back would turn the flow around.
        if (!record.inWorld || record.kinematic) continue;
        Vec3 position;
        Quat rotation;
        record.BulletToObject(position, rotation);
        Transform& transform = record.rigidbody->transform();
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        // What the transform holds now, so the next step can tell game code's writes from ours.
        record.pose.position = transform.position();
        record.pose.rotation = transform.rotation();
    }
}

void PhysicsWorld::SweepBodiesThroughTriggers() {
    for (const auto& owned : _bodies) {
        const BodyRecord& record = *owned;
        if (!record.inWorld || record.kinematic || record.parts.empty()) continue;
        const btTransform& from = record.stepStart;
        const btTransform& to = record.body->getWorldTransform();
        // Compares squared lengths to avoid a square root. Only travel of the body's origin
        // counts, so one that spins in place is not swept.
        if ((to.getOrigin() - from.getOrigin()).length2() < kSweepMinimum * kSweepMinimum) continue;
        for (const ColliderRecord* part : record.parts) {
            TriggerSweep sweep(*part, record.owner, *_contacts);
            // The cast is unchecked: shapes on a body must be convex. Both ends are moved by
            // bodyLocal, so each part sweeps along its own path, including the body's turn.
            _world->convexSweepTest(static_cast<const btConvexShape*>(part->shape.get()), from * part->bodyLocal,
                                    to * part->bodyLocal, sweep, 0.0f);
        }
    }
}

void PhysicsWorld::PhysicsStep(float fixedDeltaTime) {
    // Written as a negation so that NaN is refused along with zero and negative steps. The flags
    // stop a contact handler from starting a step inside a step.
    if (!(fixedDeltaTime > 0.0f) || _stepping || _delivering) return;
    _stepping = true;
    SyncTransforms();
    ApplyPendingForces(fixedDeltaTime);
    for (const auto& owned : _bodies) {
        // Recorded after the sync, so a teleport is not swept as if the body had crossed
        // everything in between. The velocity already includes this step's forces and drag.
        owned->stepStart = owned->body->getWorldTransform();
        owned->stepStartVelocity = owned->body->getLinearVelocity();
    }
    _contacts->BeginStep(); // the step's pair tests report as Bullet finds the pairs
    // With 0 substeps Bullet advances by exactly the given time in one go, without saving up
    // leftover time or interpolating poses.
    _world->stepSimulation(fixedDeltaTime, 0, fixedDeltaTime);
    PullDynamicPoses();
    _contacts->GatherManifolds(*_dispatcher);
    SweepBodiesThroughTriggers();
    // Closes the step only after both sources, Bullet's contacts and the sweeps, have reported.
    _contacts->FinishStep(*_registry);
    _stepping = false;
    _delivering = true;
    // Handlers run after the simulation has finished, so they can add and remove colliders without
    // changing lists that are being walked above. _delivering still holds off a rebuild of Bullet
    // until they return.
    _contacts->Deliver(*_registry);
    _delivering = false;
}

} // namespace engine
