/*
 * Gives the ball to the thrower and asks for the two-handed throw animation, then counts down and
 * passes control to AutomaticTakeThrow. The ball is handed on kinematic and owned by the thrower,
 * and the next state undoes both at the release.
 */
#include "match/ai/infield/takethrowin/PrepareToTakeThrowIn.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "fsm/IFSM.h"
#include "match/ai/infield/InFieldSetPieceAnimator.h"
#include "match/ai/infield/InFieldStateSupport.h"
#include "match/ai/infield/takethrowin/AutomaticTakeThrow.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"

namespace infield {

void PrepareToTakeThrowIn::Enter() {
    BState::Enter();
    Player& owner = OwnerOf(*this);
    // Reloaded on each entry, so every throw-in gets the full wait.
    waitTime = WaitTime;
    SetBool(owner, setpieceanim::IsDoubleHandThrow, true);
    SetTrigger(owner, setpieceanim::ThrowBall);

    Ball* ball = TheBall();
    if (!ball) return;
    ball->Trap();
    ball->CurrentOwner = &owner;
    if (ball->Rigidbody) ball->Rigidbody->SetIsKinematic(true);
    // Without a top point the ball keeps its place until the next state moves it into the hands.
    if (const engine::Transform* top = owner.BallTopPosition()) {
        ball->SetPosition(top->position());
        ball->transform().SetRotation(top->rotation());
    }
}

void PrepareToTakeThrowIn::Execute() {
    BState::Execute();
    waitTime -= engine::Time::deltaTime;
    if (waitTime <= 0.0f) Machine()->ChangeState<AutomaticTakeThrow>();
}

void PrepareToTakeThrowIn::Exit() {
    BState::Exit();
    Player& owner = OwnerOf(*this);
    SetBool(owner, setpieceanim::IsDoubleHandThrow, false);
    ResetTrigger(owner, setpieceanim::ThrowBall);
}

} // namespace infield
