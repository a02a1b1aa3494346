/*
 * Filters contacts by tag and active state before raising the goal event.
 */
#include "penalty/GoalTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace penalty {

void GoalTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(BallTag) || !gameObject().activeSelf()) return;
    OnCollidedWithBall.Invoke();
    // Runs after the listeners, so a listener that switches the object on is overruled here.
    gameObject().SetActive(false);
}

} // namespace penalty
