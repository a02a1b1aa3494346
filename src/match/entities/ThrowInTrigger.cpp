/*
 * Raises OnCollidedWithBall with the ball's position on entry; other colliders get only the base
 * trigger's handling.
 */
#include "match/entities/ThrowInTrigger.h"

#include "common/ActionUtility.h"
#include "engine/scene/Transform.h"

void ThrowInTrigger::ColliderEntered(engine::Component& collider) {
    BTrigger::ColliderEntered(collider);
    if (!IsBall(collider)) return;
    const engine::Vec3 entry = collider.transform().position();
    ActionUtility::Invoke_Action(entry, OnCollidedWithBall);
}
