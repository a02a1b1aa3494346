/*
 * Connects the animated model to the keeper's state machine. Each callback first resolves the
 * keeper, then acts on its machine, and does nothing while either is absent.
 */
#include "penalty/GoalKeeperAnimationEvents.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "penalty/GoalKeeper.h"
#include "penalty/GoalKeeperFSM.h"
#include "penalty/goalkeeper/IdleMainState.h"

namespace penalty {

void GoalKeeperAnimationEvents::Awake() { ResolveOwner(); }

GoalKeeper* GoalKeeperAnimationEvents::ResolveOwner() {
    // Climbs from this object towards the root and stops at the nearest keeper; an Owner that is
    // already set skips the walk.
    for (engine::Transform* t = &transform(); t && !Owner; t = t->parent())
        Owner = t->gameObject().GetComponent<GoalKeeper>();
    return Owner;
}

void GoalKeeperAnimationEvents::BindAnimationEvents(engine::AnimationEventBindings& bindings) {
    bindings.Add<&GoalKeeperAnimationEvents::GoToIdleState>("GoToIdleState", this);
}

void GoalKeeperAnimationEvents::GoToIdleState() {
    // Resolved again rather than relying on Awake, so a keeper that was not there at that time can
    // still be found.
    GoalKeeper* owner = ResolveOwner();
    if (owner && owner->FSM) owner->FSM->ChangeState<IdleMainState>();
}

GoalKeeperFSM* GoalKeeperAnimationEvents::RelayTarget() {
    GoalKeeper* owner = ResolveOwner();
    // Comparing the objects keeps a machine on this same object from getting each animator pass
    // twice.
    if (!owner || !owner->FSM || &owner->FSM->gameObject() == &gameObject()) return nullptr;
    return owner->FSM;
}

void GoalKeeperAnimationEvents::OnAnimatorIK(int layerIndex) {
    if (GoalKeeperFSM* machine = RelayTarget()) machine->OnAnimatorIK(layerIndex);
}

void GoalKeeperAnimationEvents::OnAnimatorMove() {
    if (GoalKeeperFSM* machine = RelayTarget()) machine->OnAnimatorMove();
}

} // namespace penalty
