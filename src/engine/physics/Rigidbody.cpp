/*
 * Keeps a body's settings and pending forces on the component and passes them to Bullet through
 * the record it holds while it is in the physics world. Property setters store the value and touch
 * Bullet only when there is a record, so they also work on a disabled body. Forces are merely
 * summed here; TakePendingChanges turns the sums into changes for one step and clears them. Pose
 * writes go to the transform first and then through PushBodyPose.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletConversions.h"
#include "engine/physics/PhysicsInput.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"

namespace engine {

Rigidbody::~Rigidbody() {
    // Destroying a body that has no record leaves PhysicsWorld::Instance() untouched.
    if (_record) PhysicsWorld::Instance().ForgetBody(*this);
}

void Rigidbody::OnEnable() { PhysicsWorld::Instance().AddBody(*this); }
void Rigidbody::OnDisable() { PhysicsWorld::Instance().RemoveBody(*this); }
void Rigidbody::OnDestroy() { PhysicsWorld::Instance().RemoveBody(*this); }

void Rigidbody::SetMass(float value) {
    // Bullet treats a zero mass as a static body, so the mass has a floor: SetMass(0) stores
    // 0.0001.
    value = std::max(value, 1e-4f);
    if (_mass == value) return;
    _mass = value;
    // A kinematic body only stores the new mass; SetIsKinematic refreshes the body when it later
    // turns dynamic.
    if (_record && !_isKinematic) PhysicsWorld::Instance().RefreshBody(*this);
}

void Rigidbody::SetDrag(float value) { _drag = std::max(0.0f, value); }
void Rigidbody::SetAngularDrag(float value) { _angularDrag = std::max(0.0f, value); }

void Rigidbody::SetUseGravity(bool value) {
    if (_useGravity == value) return;
    _useGravity = value;
    if (!_record) return;
    btRigidBody& body = *_record->body;
    // The flag keeps Bullet's world from giving the body its own gravity when that is set again;
    // the setGravity call below changes the value in force now.
    body.setFlags(value ? (body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY) : (body.getFlags() | BT_DISABLE_WORLD_GRAVITY));
    body.setGravity(value ? ToBullet(PhysicsWorld::Instance().gravity()) : btVector3(0, 0, 0));
    // Bullet doesn't integrate a sleeping body, so without this it would stay at rest under the
    // old setting.
    if (!_isKinematic) body.activate(true);
}

void Rigidbody::SetIsKinematic(bool value) {
    if (_isKinematic == value) return;
    _isKinematic = value;
    if (_record) PhysicsWorld::Instance().RefreshBody(*this);
}

void Rigidbody::SetFreezeRotation(bool value) {
    if (_freezeRotation == value) return;
    _freezeRotation = value;
    if (!_record) return;
    _record->body->setAngularFactor(value ? 0.0f : 1.0f);
    // The angular factor scales torques, not spin the body already has, so that spin has to be
    // stopped separately.
    if (value) _record->body->setAngularVelocity(btVector3(0, 0, 0));
}

// Bullet holds the live value while there is a record; the stored one answers only outside the
// world.
Vec3 Rigidbody::velocity() const { return _record ? FromBullet(_record->body->getLinearVelocity()) : _velocity; }

void Rigidbody::SetVelocity(const Vec3& value) {
    if (!AcceptFinite(*this, "SetVelocity", value)) return;
    // Stored before the early return, so a body outside the world reads the value back through
    // velocity().
    _velocity = value;
    if (!_record || _isKinematic) return; // a kinematic body moves only as code moves it
    _record->body->setLinearVelocity(ToBullet(value));
    _record->body->activate(true);
}

Vec3 Rigidbody::angularVelocity() const {
    return _record ? FromBullet(_record->body->getAngularVelocity()) : _angularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vec3& value) {
    if (!AcceptFinite(*this, "SetAngularVelocity", value)) return;
    // A velocity set directly bypasses Bullet's angular factor, so frozen rotation has to be
    // enforced here too.
    _angularVelocity = _freezeRotation ? Vector3::zero : value;
    if (!_record || _isKinematic) return;
    _record->body->setAngularVelocity(ToBullet(_angularVelocity));
    _record->body->activate(true);
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    // Nothing to add leaves a sleeping body asleep.
    if (_isKinematic || force == Vector3::zero || !AcceptFinite(*this, "AddForce", force)) return;
    // Each mode needs its own sum because TakePendingChanges scales them differently. Two forces
    // of (0, 5, 0) before a step leave _force at (0, 10, 0).
    switch (mode) {
    case ForceMode::Force: _force += force; break;
    case ForceMode::Acceleration: _acceleration += force; break;
    case ForceMode::Impulse: _impulse += force; break;
    case ForceMode::VelocityChange: _velocityChange += force; break;
    }
    _hasPending = true;
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
    if (_isKinematic || torque == Vector3::zero || !AcceptFinite(*this, "AddTorque", torque)) return;
    switch (mode) {
    case ForceMode::Force: _torque += torque; break;
    case ForceMode::Acceleration: _angularAcceleration += torque; break;
    case ForceMode::Impulse: _angularImpulse += torque; break;
    case ForceMode::VelocityChange: _angularVelocityChange += torque; break;
    }
    _hasPending = true;
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& at, ForceMode mode) {
    AddForce(force, mode);
    // About the centre of mass: the body's shape centre.
    const Vec3 centre = _record ? FromBullet(_record->body->getWorldTransform().getOrigin()) : transform().position();
    // A force of (0, 0, 10) applied one unit along +x from the centre gives a torque of (0, -10,
    // 0). A force in line with the centre gives zero, which AddTorque drops.
    AddTorque(glm::cross(at - centre, force), mode);
}

void Rigidbody::TakePendingChanges(float step, float inverseMass, Vec3& linear, Vec3& angularImpulse,
                                   Vec3& angularVelocityChange) {
    // Force and acceleration act over the step, the other two at once; force and impulse depend on
    // mass. With inverseMass 0.5 and step 0.02, a force of 100 adds 1 and an impulse of 4 adds 2.
    linear = (_force * inverseMass + _acceleration) * step + _impulse * inverseMass + _velocityChange;
    // Turning this into spin takes the inertia, which isn't passed in, so it is returned apart
    // from the change that doesn't depend on it.
    angularImpulse = _torque * step + _angularImpulse;
    angularVelocityChange = _angularAcceleration * step + _angularVelocityChange;
    // Clearing makes each force act for one step; a lasting push has to be added again before
    // every step.
    _force = _acceleration = _impulse = _velocityChange = Vector3::zero;
    _torque = _angularAcceleration = _angularImpulse = _angularVelocityChange = Vector3::zero;
    _hasPending = false;
}

Vec3 Rigidbody::position() const {
    if (!_record) return transform().position();
    Vec3 position;
    Quat rotation;
    // BulletToObject fills both halves of the pose, and the rotation is dropped here.
    _record->BulletToObject(position, rotation);
    return position;
}

Quat Rigidbody::rotation() const {
    if (!_record) return transform().rotation();
    Vec3 position;
    Quat rotation;
    _record->BulletToObject(position, rotation);
    return rotation;
}

void Rigidbody::SetPosition(const Vec3& value) {
    if (!AcceptFinite(*this, "SetPosition", value)) return;
    transform().SetPosition(value);
    // PushBodyPose receives no pose, so the transform must already hold the new one. False asks
    // for a teleport, where MovePosition passes true.
    PhysicsWorld::Instance().PushBodyPose(*this, false);
}

void Rigidbody::SetRotation(const Quat& value) {
    if (!AcceptFinite(*this, "SetRotation", value)) return;
    transform().SetRotation(value);
    PhysicsWorld::Instance().PushBodyPose(*this, false);
}

void Rigidbody::MovePosition(const Vec3& value) {
    if (!AcceptFinite(*this, "MovePosition", value)) return;
    transform().SetPosition(value);
    PhysicsWorld::Instance().PushBodyPose(*this, true);
}

void Rigidbody::MoveRotation(const Quat& value) {
    if (!AcceptFinite(*this, "MoveRotation", value)) return;
    transform().SetRotation(value);
    PhysicsWorld::Instance().PushBodyPose(*this, true);
}

void Rigidbody::Sleep() {
    if (!_record || _isKinematic) return;
    btRigidBody& body = *_record->body;
    // Zeroed first, or the body would resume its old motion on waking.
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    // activate also resets Bullet's idle timer, so the body doesn't fall asleep again at once.
    if (_record && !_isKinematic) _record->body->activate(true);
}

bool Rigidbody::IsSleeping() const {
    return _record && !_isKinematic && _record->body->getActivationState() == ISLAND_SLEEPING;
}

} // namespace engine
