#pragma once
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

// What the two steering components share, the match players' (moved by a character controller every
// frame) and the penalty goalkeeper's (moved as a rigid body every physics step): the aim, the speed
// ramp and the turn. The states set a target or a direction and switch steering (moving) and
// tracking (turning) on or off; there is no arrival behaviour, so they re-aim it or stop it
// themselves. Each concrete component decides when it runs and what it moves.
class SteeringCore : public engine::Component {
public:
    // Speed ramp factor: each step CurrentSpeed may change by Acceleration × the time since start.
    float Acceleration = 1.0f;
    // A rating kept for the tuning screens; the movement itself does not read it.
    float Agility = 1.0f;
    // Turning rate: the share of the remaining turn done per second.
    float RotationSpeed = 3.0f;
    // Target speed in m/s; the states rewrite it for jogging, sprinting, steering and diving.
    float Speed = 4.0f;
    bool Steer = false;
    bool Track = false;
    // The speed actually used this step.
    float CurrentSpeed = 0.0f;
    // Only the direction matters; its length is ignored.
    engine::Vec3 MovementDirection{0, 0, 0};
    engine::Vec3 RotationDirection{0, 0, 0};

    // Aims along the ground at `target` from where the object stands now; the direction is not
    // re-aimed as it moves.
    void SetMoveTarget(const engine::Vec3& target);
    void SetMoveDirection(const engine::Vec3& direction) { MovementDirection = direction; }
    void SetRotateFacePosition(const engine::Vec3& target);
    void SetRotateFaceDirection(const engine::Vec3& direction) { RotationDirection = direction; }

    void SetSteeringOn() { Steer = true; }
    void SetSteeringOff() { Steer = false; }
    void SetTrackingOn() { Track = true; }
    void SetTrackingOff() { Track = false; }

    // --- the rules both movements follow ---
    // Too short (or broken) a facing direction leaves the rotation alone.
    static constexpr float kShortestFacingDirection = 0.01f;
    static bool IsFinite(const engine::Vec3& v);
    // A unit vector along `direction`, or zero when it is too short (or not finite) to give one.
    static engine::Vec3 UnitOrZero(const engine::Vec3& direction);
    static engine::Vec3 FlatOffset(const engine::Vec3& from, const engine::Vec3& to);
    // Whether `direction` is long enough, and sound enough, to turn towards.
    static bool CanFace(const engine::Vec3& direction);

protected:
    // Moves CurrentSpeed towards Speed by Acceleration × `sinceStart` (seconds since the start): early
    // in a session the speed builds gradually, later almost at once.
    void RampSpeed(float sinceStart);
    // The rotation `step` seconds of turning from `current` towards `target` gives.
    engine::Quat TurnStep(const engine::Quat& current, const engine::Quat& target, float step) const;
};
