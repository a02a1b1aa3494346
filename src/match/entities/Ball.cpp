#include "match/entities/Ball.h"

#include <algorithm>
#include <cmath>

#include "common/ActionUtility.h"
#include "engine/core/Layers.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "match/entities/Player.h"

using engine::Vec3;

namespace {

// The scene the developer shortcut jumps to.
constexpr int DeveloperShortcutScene = 1;

Vec3 UnitOrZero(const Vec3& v) {
    const float length = engine::Vector3::Magnitude(v);
    return length > Ball::DirectionEpsilon ? v / length : engine::Vector3::zero;
}

} // namespace

Vec3 Ball::Position() const { return transform().position(); }

void Ball::SetPosition(const Vec3& position) { transform().SetPosition(position); }

Vec3 Ball::NormalizedPosition() const {
    const Vec3 p = Position();
    return {p.x, 0.0f, p.z};
}

void Ball::SetNormalizedPosition(const Vec3& position) { SetPosition({position.x, 0.0f, position.z}); }

void Ball::SetFriction(float value) { _friction = -std::abs(value); }

Vec3 Ball::Velocity() const { return Rigidbody ? Rigidbody->velocity() : engine::Vector3::zero; }

float Ball::Radius() const {
    if (!SphereCollider) return 0.0f;
    const Vec3 scale = transform().lossyScale();
    return SphereCollider->radius() * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

Vec3 Ball::Centre() const {
    return SphereCollider ? transform().TransformPoint(SphereCollider->center()) : Position();
}

float Ball::GravityY() { return engine::Physics::gravity().y; }

void Ball::SetVelocity(const Vec3& velocity) {
    if (Rigidbody) Rigidbody->SetVelocity(velocity);
}

void Ball::KickInDirection(const Vec3& direction, float power) {
    SetVelocity(UnitOrZero(direction) * power);
    ActionUtility::Invoke_Action(0.0f, 0.0f, engine::Vector3::zero, engine::Vector3::zero, OnBallLaunched);
}

void Ball::KickToPoint(const Vec3& to, float power) {
    const Vec3 from = NormalizedPosition();
    const Vec3 direction = UnitOrZero(to - from);
    SetVelocity({direction.x * power, GroundPassLift * power, direction.z * power});
    ActionUtility::Invoke_Action(0.0f, power, from, to, OnBallLaunched);
}

void Ball::LaunchToPoint(const Vec3& final, float power) {
    const Vec3 initial = Position();
    const Vec3 horizontal{final.x - initial.x, 0.0f, final.z - initial.z};
    const float length = engine::Vector3::Magnitude(horizontal);
    float flightTime = 0.0f;
    Vec3 velocity = engine::Vector3::zero;
    // Straight up, or with no speed, there is no parabola to fly; the ball stays put rather than take
    // a velocity of infinities.
    if (length > DirectionEpsilon && power > 0.0f) {
        const Vec3 u = horizontal / length;
        flightTime = length / power;
        const float vertical = (final.y - initial.y) / flightTime - 0.5f * GravityY() * flightTime;
        velocity = {u.x * power, vertical, u.z * power};
    }
    SetVelocity(velocity);
    ActionUtility::Invoke_Action(flightTime, power, initial, final, OnBallLaunched);
}

float Ball::FindPower(const Vec3& from, const Vec3& to, float finalVelocity) const {
    const float distance = engine::Vector3::Distance(from, to);
    return std::sqrt(finalVelocity * finalVelocity + 2.0f * std::abs(_friction) * distance);
}

float Ball::TimeToCoverDistance(const Vec3& from, const Vec3& to, float initialVelocity, bool factorInFriction) const {
    const float distance = engine::Vector3::Distance(from, to);
    const float deceleration = std::abs(_friction);
    if (!factorInFriction || deceleration == 0.0f) {
        // A ball that does not move never gets anywhere else; 0/0 would be no answer at all.
        if (initialVelocity <= 0.0f) return distance == 0.0f ? 0.0f : -1.0f;
        return distance / initialVelocity;
    }
    const float q = initialVelocity * initialVelocity - 2.0f * deceleration * distance;
    if (q <= 0.0f) return -1.0f;
    return (initialVelocity - std::sqrt(q)) / deceleration;
}

Vec3 Ball::FuturePosition(float time) const {
    const Vec3 p = Position();
    Vec3 v = Velocity();
    if (std::hypot(v.x, v.z) <= DirectionEpsilon) v.x = v.z = 0.0f;
    return {p.x + v.x * time, p.y + v.y * time + 0.5f * GravityY() * time * time, p.z + v.z * time};
}

void Ball::Trap() {
    if (!Rigidbody) return;
    Rigidbody->SetVelocity(engine::Vector3::zero);
    Rigidbody->SetAngularVelocity(engine::Vector3::zero);
}

void Ball::DisablePhysics() {
    if (!Rigidbody) return;
    Rigidbody->SetIsKinematic(true);
    Rigidbody->SetUseGravity(false);
}

void Ball::EnablePhysics() {
    if (!Rigidbody) return;
    Rigidbody->SetIsKinematic(false);
    Rigidbody->SetUseGravity(true);
}

void Ball::AttachBallToParent(engine::Transform* parent, const engine::Quat& rotation) {
    transform().SetParent(parent);
    transform().SetRotation(rotation);
}

void Ball::DetachBallToParent() { transform().SetParent(nullptr); }

void Ball::RotateBallModel(const Vec3& axis, float rotSpeed) {
    if (!_ballModel) return;
    engine::Transform& model = _ballModel->transform();
    const Vec3 unitAxis = UnitOrZero(axis);
    if (unitAxis == engine::Vector3::zero) return;
    model.SetLocalRotation(model.localRotation() *
                           engine::Quaternion::AngleAxis(rotSpeed * SpinDegreesPerUnit, unitAxis));
}

void Ball::kaleciPasi() {
    if (pasEngelle) pasEngelle->SetActive(true);
}

void Ball::noktayaHareket(const Vec3& target) {
    SetPosition(engine::Vector3::MoveTowards(Position(), target, engine::Time::deltaTime));
}

void Ball::oyunculariBaslangicYerineKoy() {
    if (passMavi) passMavi->baslangicaGec();
}

void Ball::Awake() {
    Singleton<Ball>::Awake();
    if (gameObject().destroyPending()) return;
    Rigidbody = GetComponent<engine::Rigidbody>();
    SphereCollider = GetComponent<engine::SphereCollider>();
    _groundMask = static_cast<int>(engine::LayerMask::GetMask({_groundMaskName}));
    _rayCastDistance = Radius() + GroundRayMargin;
    _friction = -std::abs(_friction);
}

void Ball::FixedUpdate() {
    if (!Rigidbody) return;
    const Vec3 direction = UnitOrZero(Rigidbody->velocity());
    _frictionVector = {direction.x * _friction, 0.0f, direction.z * _friction};
    // From the middle of the sphere, so the ray reaches a little below the bottom of the ball wherever
    // the object's origin sits (a ball whose origin is its lowest point has its sphere one radius up).
    _rayCastStartPosition = Centre();
    _isGrounded = engine::Physics::Raycast(_rayCastStartPosition, engine::Vector3::down, _hit, _rayCastDistance,
                                           static_cast<std::uint32_t>(_groundMask));
    if (_isGrounded) ApplyFriction(Rigidbody->velocity());
}

void Ball::ApplyFriction(const Vec3& velocity) {
    // The pass and shot planning treats |friction| as the ball's deceleration on the ground, so it is
    // applied as an acceleration: a light ball slows exactly as the planners expect, whatever its mass.
    const float step = engine::Time::fixedDeltaTime;
    const float horizontalSpeed = std::hypot(velocity.x, velocity.z);
    const float speedLoss = std::hypot(_frictionVector.x, _frictionVector.z) * step;
    if (step > 0.0f && speedLoss > horizontalSpeed) {
        // The last of the roll: friction takes the speed that is left and no more, so a ball comes
        // to rest instead of being pushed back and forth across its resting spot.
        Rigidbody->AddForce(Vec3{-velocity.x, 0.0f, -velocity.z} / step, engine::ForceMode::Acceleration);
        return;
    }
    Rigidbody->AddForce(_frictionVector, engine::ForceMode::Acceleration);
}

void Ball::Update() {
    UpdateTrail();
    sonDegen = OwnerWithLastTouch;

    if (DeveloperShortcutsEnabled && engine::Input::GetKeyDown(engine::KeyCode::S) &&
        engine::SceneManager::HasScene(DeveloperShortcutScene))
        engine::SceneManager::LoadScene(DeveloperShortcutScene);

    Vec3 position = Position();
    if (position.y < 0.0f) {
        position.y = 1.0f;
        SetPosition(position);
    }

    if (CurrentOwner == nullptr && Rigidbody) Rigidbody->SetVelocity(Rigidbody->velocity() * LooseBallDamping);

    if (_isAutoRotatingBall && _ballModel) {
        // Roll the model at the rate a ball of this radius turns at this speed, about the axis across
        // its motion, taken in the model's own frame.
        const Vec3 velocity = Velocity();
        const Vec3 ground{velocity.x, 0.0f, velocity.z};
        const float speed = engine::Vector3::Magnitude(ground);
        const float radius = Radius();
        if (speed > MinSpinSpeed && radius > 0.0f) {
            const Vec3 worldAxis = engine::Vector3::Cross(engine::Vector3::up, ground);
            const Vec3 localAxis = _ballModel->transform().InverseTransformDirection(worldAxis);
            const float degrees = speed / radius * engine::Mathf::Rad2Deg * engine::Time::deltaTime;
            RotateBallModel(localAxis, degrees / SpinDegreesPerUnit);
        }
    }
}

void Ball::UpdateTrail() {
    trailRenderer = GetComponent<engine::TrailRenderer>();
    if (!trailRenderer) return;
    trailRenderer->SetStartWidth(TrailWidth);
    trailRenderer->SetEndWidth(TrailWidth);
    trailRenderer->SetEmitting(Position().y > TrailMinHeight);
}
