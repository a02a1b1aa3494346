/*
 * Passes every entering collider to the base trigger, then stops the ball and reports where it
 * came in.
 */
#include "match/entities/CornerGoalKickTrigger.h"

#include "common/ActionUtility.h"
#include "engine/scene/GameObject.h"
#include "match/entities/Ball.h"

void CornerGoalKickTrigger::ColliderEntered(engine::Component& collider) {
    BTrigger::ColliderEntered(collider);
    if (!IsBall(collider)) return;
    Ball* ball = collider.gameObject().GetComponentInParent<Ball>();
    if (ball == nullptr) ball = Ball::Instance();
    if (ball != nullptr) ball->Trap();
    // Read from the collider that entered, not from the Ball found above.
    const engine::Vec3 entry = collider.transform().position();
    ActionUtility::Invoke_Action(entry, OnCollidedWithBall);
}
