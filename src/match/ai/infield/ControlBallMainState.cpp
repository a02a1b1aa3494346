#include "match/ai/infield/ControlBallMainState.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "match/ai/infield/GoToHomeMainState.h"
#include "match/ai/infield/InFieldStateSupport.h"
#include "match/ai/infield/TackledMainState.h"
#include "match/ai/infield/WaitMainState.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/entities/RPGMovement.h"
#include "match/entities/Team.h"

namespace infield {

void ControlBallMainState::Enter() {
    BHState::Enter();
    Player& owner = OwnerOf(*this);
    Ball* ball = TheBall();

    // 1. Whoever had the ball stops whatever tackle or idle move he had asked for.
    if (ball && ball->CurrentOwner) {
        ResetTrigger(*ball->CurrentOwner, anim::ExitStartTackle);
        ResetTrigger(*ball->CurrentOwner, anim::Idle);
        ResetTrigger(*ball->CurrentOwner, anim::Tackle);
    }

    // 2. Quicker players turn and run quicker with the ball.
    RPGMovement& steering = SteeringOf(owner);
    steering.RotationSpeed *= owner.Speed();
    steering.Speed *= owner.Speed();

    // 3.
    owner.OnTackled.Add<&ControlBallMainState::HandleTackled>(this);
    owner.OnInstructedToWait.Add<&ControlBallMainState::HandleInstructedToWait>(this);

    // 4. The ball goes with the player from now on.
    if (ball) {
        ball->CurrentOwner = &owner;
        ball->OwnerWithLastTouch = &owner;
        ball->SetIsAutoRotatingBall(false);
        if (ball->Rigidbody) ball->Rigidbody->SetIsKinematic(true);
    }

    // 5-7.
    if (Team* team = owner.Team()) team->ControllingPlayer = &owner;
    owner.Invoke_OnControlBall();
    if (ball && ball->CurrentOwner) ball->CurrentOwner->Invoke_OnTeamLostControl();

    // 8.
    Show(owner.PlayerControlInfoWidget());
    Show(owner.PlayerNameInfoWidget());
}

void ControlBallMainState::Execute() {
    Player& owner = OwnerOf(*this);
    // Somebody took the ball off this player without a tackle (a chaser who reached it first): he has
    // nothing left to dribble, and the two must not both keep the ball at their feet.
    if (HasLostTheBall(owner)) {
        RootOf(*this).ChangeState<GoToHomeMainState>();
        return;
    }
    BHState::Execute();
    if (!RootOf(*this).IsCurrentState<ControlBallMainState>()) return;
    owner.PlaceBallInfronOfMe();
    if (Ball* ball = TheBall()) {
        const auto* body = owner.GetComponent<engine::CharacterController>();
        const float bodySpeed = body ? engine::Vector3::Magnitude(body->velocity()) : 0.0f;
        ball->RotateBallModel(engine::Vector3::right, bodySpeed);
    }
}

void ControlBallMainState::Exit() {
    BHState::Exit();
    Player& owner = OwnerOf(*this);
    RPGMovement& steering = SteeringOf(owner);
    steering.RotationSpeed = owner.ActualRotationSpeed;
    steering.Speed = owner.ActualJogSpeed;

    owner.OnTackled.Remove<&ControlBallMainState::HandleTackled>(this);
    owner.OnInstructedToWait.Remove<&ControlBallMainState::HandleInstructedToWait>(this);

    if (!HasLostTheBall(owner)) {
        if (Ball* ball = TheBall()) ball->SetIsAutoRotatingBall(true);
        ReleaseBall(owner);
    }
    ClearControllingPlayer(owner);
    Hide(owner.PlayerControlInfoWidget());
    Hide(owner.PlayerNameInfoWidget());
}

void ControlBallMainState::HandleTackled() { Machine()->ChangeState<TackledMainState>(); }

void ControlBallMainState::HandleInstructedToWait() { Machine()->ChangeState<WaitMainState>(); }

} // namespace infield
