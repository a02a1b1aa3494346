#pragma once
#include "common/Singleton.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {
class Transform;
}

// The broadcast camera: it stands beside a touch line at a fixed height and slides along the line
// after its target (the ball), within a stretch of the line around where it started. It never turns.
// The restarts switch the following off, put the camera straight on the restart spot and switch it
// back on when play resumes.
class CameraController : public Singleton<CameraController> {
public:
    // A view that shows the play well on this game's pitch (touch lines at x = +-30, goal lines at
    // z = +-45): 12 m beyond the touch line on the +x side, 20 m above the ball, looking across the
    // pitch and down at it, the home goal (z = -45) on the left of the screen. It slides along z up to
    // 30 m either side of the halfway line, so about a third of the pitch's length is in view around
    // the ball.
    struct BroadcastView {
        static constexpr float X = 42.0f;
        static constexpr float Height = 20.0f;
        static constexpr float MaxZDisplacement = 30.0f;
        static constexpr float SpeedFollow = 12.0f;
        // Where the camera looks across the pitch: the halfway line's middle, seen from the camera's
        // start.
        static constexpr float LookAtX = 0.0f;
        // The vertical field of view the view is laid out for, in degrees.
        static constexpr float VerticalFieldOfView = 30.0f;
    };

    // --- properties ---
    bool CanAutoFollowTarget() const { return _canAutoFollowTarget; }
    void SetCanAutoFollowTarget(bool value) { _canAutoFollowTarget = value; }
    engine::Transform* Target() const { return _target.Get(); }
    void SetTarget(engine::Transform* value) { _target = value; }
    // The camera's world position.
    engine::Vec3 Position() const;
    void SetPosition(const engine::Vec3& value);

    // --- tuning (scene data; the defaults are the component's own) ---
    float DistanceFollow() const { return _distanceFollow; }
    void SetDistanceFollow(float value) { _distanceFollow = value; }
    float DistanceMaxXDisplacement() const { return _distanceMaxXDisplacement; }
    void SetDistanceMaxXDisplacement(float value) { _distanceMaxXDisplacement = value; }
    float DistanceMinXDisplacement() const { return _distanceMinXDisplacement; }
    void SetDistanceMinXDisplacement(float value) { _distanceMinXDisplacement = value; }
    float DistanceMaxZDisplacement() const { return _distanceMaxZDisplacement; }
    void SetDistanceMaxZDisplacement(float value) { _distanceMaxZDisplacement = value; }
    float Height() const { return _height; }
    void SetHeight(float value) { _height = value; }
    float SpeedFollow() const { return _speedFollow; }
    void SetSpeedFollow(float value) { _speedFollow = value; }
    // Derived when the camera starts (or calibrates): its start z +- the z displacement, and the
    // target's start height + the height.
    float DistanceMaxZ() const { return _distanceMaxZ; }
    float DistanceMinZ() const { return _distanceMinZ; }
    float CameraHeight() const { return _cameraHeight; }

    // Takes the camera's current z and the target's current height as the start the derived limits
    // are measured from. Runs when the camera starts; call it again after moving the camera by hand.
    void Calibrate();

    // Sets the broadcast view up: its tuning, the target, the camera's start on the halfway line and
    // its fixed rotation, then calibrates.
    void UseBroadcastView(engine::Transform* target);

    // Where the camera goes for a reference point: x beside the target (bounded), the camera height,
    // and the reference's z within the camera's stretch of the line.
    engine::Vec3 CalculateNextPosition(const engine::Vec3& refPosition) const;
    // The same for the target's own position (the camera's own position without a target).
    engine::Vec3 CalculateNextPosition() const;

    // For the match states: switch following on or off, and put the camera straight on a reference
    // point. Without a camera in the scene they do nothing.
    static void SetAutoFollow(bool value);
    static void SnapTo(const engine::Vec3& refPosition);

    void Start() override;
    // After everything else has moved this frame: straight towards the next position, at most
    // SpeedFollow x the frame's scaled time.
    void LateUpdate() override;

private:
    bool _canAutoFollowTarget = true;
    float _distanceFollow = 15.0f;
    float _distanceMaxXDisplacement = 20.0f;
    float _distanceMinXDisplacement = 20.0f;
    float _distanceMaxZDisplacement = 30.0f;
    float _height = 15.0f;
    float _speedFollow = 3.0f;
    engine::Ref<engine::Transform> _target;
    float _distanceMaxZ = 0.0f;
    float _distanceMinZ = 0.0f;
    float _cameraHeight = 0.0f;
    bool _calibrated = false;
};
