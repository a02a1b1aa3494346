/*
 * Moves the camera along the touch line in two ways: a speed-limited step after the target in
 * LateUpdate, and an immediate jump through SnapTo. Both take their destination from
 * CalculateNextPosition, which relies on the z limits and height that Calibrate stores, so
 * Calibrate has to run before either. Start does that unless it has already been done, for
 * instance by UseBroadcastView.
 */
#include "match/management/CameraController.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

using engine::Vec3;

Vec3 CameraController::Position() const { return transform().position(); }

void CameraController::SetPosition(const Vec3& value) { transform().SetPosition(value); }

// The target's height is read once here, so a ball in the air later does not lift the camera. A
// start z of 0 with a displacement of 30 gives limits of -30 and 30.
void CameraController::Calibrate() {
    const float startZ = transform().position().z;
    _distanceMaxZ = startZ + _distanceMaxZDisplacement;
    _distanceMinZ = startZ - _distanceMaxZDisplacement;
    const engine::Transform* target = _target.Get();
    _cameraHeight = (target ? target->position().y : 0.0f) + _height;
    _calibrated = true;
}

void CameraController::UseBroadcastView(engine::Transform* target) {
    _target = target;
    _distanceMinXDisplacement = BroadcastView::X;
    _distanceMaxXDisplacement = BroadcastView::X;
    _distanceMaxZDisplacement = BroadcastView::MaxZDisplacement;
    _height = BroadcastView::Height;
    _speedFollow = BroadcastView::SpeedFollow;
    const float targetHeight = target ? target->position().y : 0.0f;
    const Vec3 start{BroadcastView::X, targetHeight + BroadcastView::Height, 0.0f};
    transform().SetPosition(start);
    transform().SetRotation(
        engine::Quaternion::LookRotation(Vec3{BroadcastView::LookAtX, targetHeight, 0.0f} - start));
    // Has to come after SetPosition, since the z limits are measured from the transform's current
    // z.
    Calibrate();
}

Vec3 CameraController::CalculateNextPosition(const Vec3& refPosition) const {
    const engine::Transform* target = _target.Get();
    // With a target, refPosition supplies only z. In the broadcast view both x bounds are 42, so a
    // target at x = 10 gives 25, which is raised to 42.
    const float followX = (target ? target->position().x : refPosition.x) + _distanceFollow;
    // Bounds given the wrong way round (lower above upper) pin the camera to the lower one rather than
    // leaving the result to the order of two comparisons.
    const float x = std::max(_distanceMinXDisplacement, std::min(followX, _distanceMaxXDisplacement));
    const float z = std::max(_distanceMinZ, std::min(refPosition.z, _distanceMaxZ));
    return {x, _cameraHeight, z};
}

Vec3 CameraController::CalculateNextPosition() const {
    const engine::Transform* target = _target.Get();
    return CalculateNextPosition(target ? target->position() : Position());
}

void CameraController::SetAutoFollow(bool value) {
    if (CameraController* camera = Instance()) camera->SetCanAutoFollowTarget(value);
}

// Ignores the follow speed. While following is on, the next LateUpdate starts pulling the camera
// back towards the target.
void CameraController::SnapTo(const Vec3& refPosition) {
    if (CameraController* camera = Instance()) camera->SetPosition(camera->CalculateNextPosition(refPosition));
}

void CameraController::Start() {
    if (!_calibrated) Calibrate();
}

void CameraController::LateUpdate() {
    if (!_canAutoFollowTarget || !_target.Get()) return;
    SetPosition(engine::Vector3::MoveTowards(Position(), CalculateNextPosition(), _speedFollow * engine::Time::deltaTime));
}
