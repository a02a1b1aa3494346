/*
 * Finds the keeper's sibling components and answers its distance and aim questions from the ball,
 * the goal and the stored shot.
 */
#include "penalty/GoalKeeper.h"

#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "penalty/Ball.h"
#include "penalty/Goal.h"
#include "penalty/GoalKeeperFSM.h"
#include "penalty/RPGMovement.h"

namespace penalty {

void GoalKeeper::Awake() {
    FSM = gameObject().GetComponent<GoalKeeperFSM>();
    RPGMovement = gameObject().GetComponent<penalty::RPGMovement>();
}

float GoalKeeper::DistanceOfBallToGoal() const {
    // Without a ball or a goal there is nothing to be threatened by.
    if (!_ball || !_goal) return std::numeric_limits<float>::infinity();
    // Measured in three dimensions to the goal object's origin, so the ball's height counts too.
    return engine::Vector3::Distance(_ball->Position(), _goal->transform().position());
}

bool GoalKeeper::IsShotOnTarget() const { return _goal && _goal->IsPositionWithinGoalMouthFrustrum(BallHitTarget); }

// Only passes the launch on: BallHitTarget, which IsShotOnTarget reads, is not written here.
void GoalKeeper::Instance_OnBallLaunched(float flightTime, float velocity, engine::Vec3 initial, engine::Vec3 target) {
    OnBallLaunched.Invoke(flightTime, velocity, initial, target);
}

} // namespace penalty
