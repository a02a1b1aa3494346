#pragma once
#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Transform;
} // namespace engine

namespace penalty {

class Ball;
class Goal;
class GoalKeeperFSM;
class RPGMovement;

// The shoot-out's goalkeeper: its reach and jump, the shot it last saw launched, and the tests its
// states decide with. It stands on its line, shuffles between ball and goal and dives at shots on
// target (GoalKeeperFSM); it steers through its own RPGMovement.
class GoalKeeper : public engine::Component {
public:
    // Base dive speed (m/s); the shoot-out draws a new one before every kick after the first.
    float _diveSpeed = 20.0f;
    // Skill in [0, 1]: the less, the more the keeper wanders and the longer it takes to re-position.
    float _goalKeeping = 0.85f;
    float _height = 1.9f;        // standing height, m
    float _jumpDistance = 1.0f;  // how far beyond its reach it can dive, m
    float _jumpHeight = 0.5f;    // how high it can lift its body, m
    float _reach = 0.5f;         // arm reach, m
    float _tendGoalDistance = 3.0f; // how far in front of the line it stands while tending goal, m
    float _tendGoalSpeed = 3.0f;    // m/s while tending goal
    engine::Animator* _animator = nullptr;
    Ball* _ball = nullptr;
    Goal* _goal = nullptr;
    // The model's root, lifted during a dive.
    engine::Transform* _modelRoot = nullptr;

    engine::Event<> OnHasNoBall;
    engine::Event<> OnHasBall;
    // Raised as a dive ends, whether or not a hand reached the ball.
    engine::Event<> OnPunchBall;
    // Forwarded from the ball: flight time (s), speed (m/s), start, target.
    engine::Event<float, float, engine::Vec3, engine::Vec3> OnBallLaunched;

    bool HasBall = false;
    float BallFlightTime = 0.0f;
    float BallVelocity = 0.0f;
    engine::Vec3 BallHitTarget{0, 0, 0};
    engine::Vec3 BallInitialPosition{0, 0, 0};
    GoalKeeperFSM* FSM = nullptr;
    penalty::RPGMovement* RPGMovement = nullptr;

    float DiveSpeed() const { return _diveSpeed * 2.0f; }
    float DiveReach() const { return _jumpDistance + _reach; }
    float JumpReach() const { return _height + _jumpHeight; }
    float DistanceOfBallToGoal() const;
    bool IsBallWithThreateningDistance() const { return DistanceOfBallToGoal() <= 40.0f; }
    bool IsBallWithChasingDistance() const { return DistanceOfBallToGoal() <= 30.0f; }
    // Whether the last launched shot is aimed inside the goal mouth.
    bool IsShotOnTarget() const;

    void Instance_OnBallLaunched(float flightTime, float velocity, engine::Vec3 initial, engine::Vec3 target);

    void Awake() override;
};

} // namespace penalty
