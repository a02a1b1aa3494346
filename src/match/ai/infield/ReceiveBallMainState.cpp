/*
 * Sees a player through from the announcement of a pass to having the ball in reach.
 * SetSteeringTarget starts the countdown and sets the run's speed and target. Execute then counts
 * down every frame and hands over to ball control once the ball is close enough, while the manual
 * tick turns to chasing when the time is up. Losing control as a team or an order to wait also
 * ends the state.
 */
#include "match/ai/infield/ReceiveBallMainState.h"

#include <limits>

#include "engine/time/Time.h"
#include "match/ai/infield/ChaseBallMainState.h"
#include "match/ai/infield/ControlBallMainState.h"
#include "match/ai/infield/GoToHomeMainState.h"
#include "match/ai/infield/InFieldStateSupport.h"
#include "match/ai/infield/WaitMainState.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/entities/RPGMovement.h"
#include "match/entities/Team.h"

namespace infield {

void ReceiveBallMainState::SetSteeringTarget(float ballTime, const engine::Vec3& position) {
    Player& owner = OwnerOf(*this);
    _ballTime = ballTime + ExtraWaitTime;

    // Arrive when the ball does, but never slower than a jog nor faster than a sprint. A ball that is
    // already there (no flight time) is run for flat out.
    const float distance = engine::Vector3::Distance(owner.Position(), position);
    float speed = 0.0f;
    // A pass landing 12 away in 2 s asks for a speed of 6, which the clamp then fits between jog
    // and sprint. With no flight time and no distance the speed stays 0 and the clamp lifts it to
    // a jog.
    if (ballTime > 0.0f)
        speed = distance / ballTime;
    else if (distance > 0.0f)
        speed = std::numeric_limits<float>::max();
    SteeringOf(owner).Speed = engine::Mathf::Clamp(speed, owner.ActualJogSpeed, owner.ActualSprintSpeed);

    SteerToReceiveTarget* steer = GetState<SteerToReceiveTarget>();
    steer->SetBallTime(_ballTime);
    steer->SetSteeringTarget(position);
}

void ReceiveBallMainState::Enter() {
    BHState::Enter();
    Player& owner = OwnerOf(*this);
    // The receiver becomes the ball's owner while it is still on its way, so from here
    // HasLostTheBall is true for the passer and his ReleaseBall leaves the ball alone.
    if (Ball* ball = TheBall()) ball->CurrentOwner = &owner;
    if (Team* team = owner.Team()) team->ReceivingPlayer = &owner;
    owner.OnTeamLostControl.Add<&ReceiveBallMainState::HandleTeamLostControl>(this);
    owner.OnInstructedToWait.Add<&ReceiveBallMainState::HandleInstructedToWait>(this);
}

void ReceiveBallMainState::Execute() {
    BHState::Execute();
    // A flight of 2 s starts at 7 s. Once the countdown is at or below zero it stays there until a
    // manual tick acts on it.
    if (_ballTime > 0.0f) {
        _ballTime -= engine::Time::deltaTime;
        GetState<SteerToReceiveTarget>()->SetBallTime(_ballTime);
    }
    if (OwnerOf(*this).IsBallWithinControllableDistance()) Machine()->ChangeState<ControlBallMainState>();
}

void ReceiveBallMainState::ManualExecute() {
    BHState::ManualExecute();
    // The ball never came: go and get it.
    if (_ballTime <= 0.0f) Machine()->ChangeState<ChaseBallMainState>();
}

void ReceiveBallMainState::Exit() {
    BHState::Exit();
    Player& owner = OwnerOf(*this);
    ClearReceivingPlayer(owner);
    owner.OnTeamLostControl.Remove<&ReceiveBallMainState::HandleTeamLostControl>(this);
    owner.OnInstructedToWait.Remove<&ReceiveBallMainState::HandleInstructedToWait>(this);
}

void ReceiveBallMainState::HandleTeamLostControl() { RootOf(*this).ChangeState<GoToHomeMainState>(); }

void ReceiveBallMainState::HandleInstructedToWait() { Machine()->ChangeState<WaitMainState>(); }

} // namespace infield
