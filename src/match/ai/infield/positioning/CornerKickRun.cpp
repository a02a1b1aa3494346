/*
 * Jogs the player to Target and calls ChangeToWait on the first frame that finds him there. Target
 * has to be written before entry, because Enter aims at it and a run without re-aiming keeps that
 * aim to the end.
 */
#include "match/ai/infield/positioning/CornerKickRun.h"

#include "match/ai/infield/InFieldStateSupport.h"
#include "match/entities/Player.h"
#include "match/entities/RPGMovement.h"

namespace infield {

void CornerKickRun::Enter() {
    BState::Enter();
    Player& owner = OwnerOf(*this);
    SetTrigger(owner, anim::Move);
    Aim();
    RPGMovement& steering = SteeringOf(owner);
    steering.Speed = owner.ActualJogSpeed;
    steering.SetSteeringOn();
    steering.SetTrackingOn();
}

void CornerKickRun::Execute() {
    BState::Execute();
    Player& owner = OwnerOf(*this);
    if (_reaimEveryFrame) Aim();
    if (owner.IsAtTarget(Target)) {
        ChangeToWait();
        // Without this return the player would still be driven forward on this frame, after the
        // change of state.
        return;
    }
    DriveForwardFixedStep(owner, anim::JogForward);
}

void CornerKickRun::Exit() {
    BState::Exit();
    Player& owner = OwnerOf(*this);
    SetFloat(owner, anim::Forward, 0.0f);
    ResetTrigger(owner, anim::Move);
}

void CornerKickRun::Aim() {
    RPGMovement& steering = SteeringOf(OwnerOf(*this));
    steering.SetRotateFacePosition(Target);
    steering.SetMoveTarget(Target);
}

} // namespace infield
