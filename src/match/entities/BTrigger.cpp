/*
 * Hands each entering collider to an overridable hook, which raises OnCollidedWithBall if the
 * collider carries the ball tag.
 */
#include "match/entities/BTrigger.h"

#include "common/ActionUtility.h"
#include "engine/physics/Collider.h"

void BTrigger::OnTriggerEnter(engine::Collider& other) { ColliderEntered(other); }

void BTrigger::ColliderEntered(engine::Component& collider) {
    if (IsBall(collider)) ActionUtility::Invoke_Action(OnCollidedWithBall);
}
