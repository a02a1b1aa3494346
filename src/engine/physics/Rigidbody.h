#pragma once
#include "engine/math/Math.h"
#include "engine/physics/PhysicsEnums.h"
#include "engine/scene/Component.h"

namespace engine {

struct BodyRecord;

// A body moved by the simulation, built from the solid colliders on its object and its children.
// The simulation writes the pose back into the transform after every step. Game code may still move
// the object by writing its transform, or through SetPosition / SetRotation: the body is put there at
// the next step (or at once) and keeps its velocity, as a teleport. A kinematic body is moved only by
// code (transform writes teleport it; MovePosition / MoveRotation move it with a velocity other bodies
// feel) and pushes dynamic bodies without being pushed back. Forces added during a frame act at the
// next physics step.
class Rigidbody final : public Component {
public:
    ~Rigidbody() override;

    float mass() const { return _mass; }
    void SetMass(float value);
    // Linear damping per second: each step the velocity is divided by (1 + drag × step).
    float drag() const { return _drag; }
    void SetDrag(float value);
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float value);
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool value);
    bool isKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool value);
    bool freezeRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool value);

    Vec3 velocity() const;
    void SetVelocity(const Vec3& value);
    Vec3 angularVelocity() const; // radians per second, world axes
    void SetAngularVelocity(const Vec3& value);

    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode = ForceMode::Force);

    Vec3 position() const;
    void SetPosition(const Vec3& value); // teleport: velocity kept
    Quat rotation() const;
    void SetRotation(const Quat& value);
    void MovePosition(const Vec3& value);
    void MoveRotation(const Quat& value);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    // True while the physics world simulates the body.
    bool registered() const { return _record != nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;

    // The velocity changes the forces of this frame add up to over one step of `step` seconds; the
    // accumulators are cleared.
    void TakePendingChanges(float step, float inverseMass, Vec3& linear, Vec3& angularImpulse,
                            Vec3& angularVelocityChange);

    BodyRecord* _record = nullptr;
    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    bool _freezeRotation = false;
    // Kept while the body is out of the world.
    Vec3 _velocity{0, 0, 0};
    Vec3 _angularVelocity{0, 0, 0};
    // Added since the last step.
    Vec3 _force{0, 0, 0};
    Vec3 _acceleration{0, 0, 0};
    Vec3 _impulse{0, 0, 0};
    Vec3 _velocityChange{0, 0, 0};
    Vec3 _torque{0, 0, 0};
    Vec3 _angularAcceleration{0, 0, 0};
    Vec3 _angularImpulse{0, 0, 0};
    Vec3 _angularVelocityChange{0, 0, 0};
    bool _hasPending = false;
};

} // namespace engine
