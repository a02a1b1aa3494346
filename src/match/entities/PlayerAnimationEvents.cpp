/*
 * Each entry point first looks up the owning player through ResolveOwner, which keeps the hit in
 * Owner, and does nothing when there is none. The named events registered in BindAnimationEvents
 * act on that player directly, while the IK and move passes go through RelayTarget, which picks
 * the state machine to forward to.
 */
#include "match/entities/PlayerAnimationEvents.h"

#include "common/PlayerTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "match/ai/goalkeeper/GoalKeeperFSM.h"
#include "match/ai/goalkeeper/IdleMainState.h"
#include "match/ai/infield/InFieldPlayerFSM.h"
#include "match/entities/Player.h"

void PlayerAnimationEvents::Awake() { ResolveOwner(); }

Player* PlayerAnimationEvents::ResolveOwner() {
    if (Owner) return Owner;
    // The walk starts at this object's own transform and ends at the nearest Player. A failed
    // search leaves Owner null, so the next call searches again.
    for (engine::Transform* t = &transform(); t && !Owner; t = t->parent())
        Owner = t->gameObject().GetComponent<Player>();
    return Owner;
}

void PlayerAnimationEvents::BindAnimationEvents(engine::AnimationEventBindings& bindings) {
    bindings.Add<&PlayerAnimationEvents::Invoke_InteractWithBall>("Invoke_InteractWithBall", this);
    bindings.Add<&PlayerAnimationEvents::GoToIdleState>("GoToIdleState", this);
}

void PlayerAnimationEvents::Invoke_InteractWithBall() {
    if (Player* owner = ResolveOwner()) owner->Invoke_OnInstructedToInteractWithBall();
}

void PlayerAnimationEvents::GoToIdleState() {
    Player* owner = ResolveOwner();
    if (!owner || owner->PlayerType() != PlayerTypes::Goalkeeper) return;
    if (GoalKeeperFSM* machine = owner->GoalKeeperFSM()) machine->ChangeState<goalkeeper::IdleMainState>();
}

IFSM* PlayerAnimationEvents::RelayTarget() {
    Player* owner = ResolveOwner();
    if (!owner) return nullptr;
    // The same machine is held twice: as a component to ask which object it sits on, and as an
    // IFSM to forward to.
    engine::Component* host = nullptr;
    IFSM* machine = nullptr;
    if (owner->PlayerType() == PlayerTypes::Goalkeeper) {
        host = owner->GoalKeeperFSM();
        machine = owner->GoalKeeperFSM();
    } else {
        host = owner->InFieldPlayerFSM();
        machine = owner->InFieldPlayerFSM();
    }
    if (!host || &host->gameObject() == &gameObject()) return nullptr;
    return machine;
}

void PlayerAnimationEvents::OnAnimatorIK(int layerIndex) {
    if (IFSM* machine = RelayTarget()) machine->OnAnimatorExecuteIK(layerIndex);
}

void PlayerAnimationEvents::OnAnimatorMove() {
    if (IFSM* machine = RelayTarget()) machine->OnAnimatorExecuteMove();
}
