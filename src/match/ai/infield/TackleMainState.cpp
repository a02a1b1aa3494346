#include "match/ai/infield/TackleMainState.h"

#include "common/ActionUtility.h"
#include "engine/animation/Animator.h"
#include "engine/time/Time.h"
#include "match/ai/infield/ControlBallMainState.h"
#include "match/ai/infield/InFieldStateSupport.h"
#include "match/animation/FinishTackleAnimBehaviour.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/entities/RPGMovement.h"

namespace infield {

TackleMainState::TackleMainState() : _maxTravelDistance(MaxTravelDistance) {}

TackleMainState::~TackleMainState() {
    if (_finishTackleAnimBehaviour && _animator)
        _finishTackleAnimBehaviour->OnExit.Remove<&TackleMainState::HandleFinishTackleExit>(this);
}

void TackleMainState::Initialize() {
    BState::Initialize();
    engine::Animator* animator = OwnerOf(*this).Animator();
    if (!animator) return;
    _animator = animator;
    _finishTackleAnimBehaviour = animator->GetBehaviour<FinishTackleAnimBehaviour>();
    if (_finishTackleAnimBehaviour)
        _finishTackleAnimBehaviour->OnExit.Add<&TackleMainState::HandleFinishTackleExit>(this);
}

void TackleMainState::Enter() {
    BState::Enter();
    Player& owner = OwnerOf(*this);
    _hasReachedTarget = false;
    _hasExitedFinishTackleState = false;
    _isTackleSuccessful = true;
    _slideTime = 0.0f;
    _getUpTime = 0.0f;

    Ball* ball = TheBall();
    if (ball) {
        ball->OwnerWithLastTouch = &owner;
        if (ball->CurrentOwner && ball->CurrentOwner != &owner) ball->CurrentOwner->Invoke_OnTackled();
    }

    _playerStartPosition = owner.Position();
    _target = ball ? ball->NormalizedPosition() - _playerStartPosition : engine::Vector3::zero;
    RPGMovement& steering = SteeringOf(owner);
    steering.SetMoveDirection(_target);
    steering.SetRotateFaceDirection(_target);
    steering.SetSteeringOn();
    steering.SetTrackingOn();
    SetTrigger(owner, anim::Idle);
    SetTrigger(owner, anim::Tackle);
}

void TackleMainState::Execute() {
    BState::Execute();
    Player& owner = OwnerOf(*this);
    Ball* ball = TheBall();

    if (owner.IsBallWithinControllableDistance()) owner.PlaceBallInfronOfMe();

    if (!_hasReachedTarget) {
        _slideTime += engine::Time::deltaTime;
        if (SlideDistance() >= _maxTravelDistance || _slideTime >= MaxSlideTime) {
            _hasReachedTarget = true;
            if (ball && owner.IsBallWithinControllableDistance()) ball->Trap();
            RPGMovement& steering = SteeringOf(owner);
            steering.SetSteeringOff();
            steering.SetTrackingOff();
            SetTrigger(owner, anim::ExitStartTackle);
        }
        return;
    }

    // Without the animation (or should its end never come) the tackler is back on his feet all the same.
    _getUpTime += engine::Time::deltaTime;
    if (!_finishTackleAnimBehaviour || _getUpTime >= MaxGetUpTime) _hasExitedFinishTackleState = true;
    if (!_hasExitedFinishTackleState) return;

    Player* self = &owner;
    ActionUtility::Invoke_Action(self, owner.OnControlBall);
    RootOf(*this).ChangeState<ControlBallMainState>();
}

void TackleMainState::Exit() {
    BState::Exit();
    Player& owner = OwnerOf(*this);
    RPGMovement& steering = SteeringOf(owner);
    steering.SetSteeringOff();
    steering.SetTrackingOff();
    ResetTrigger(owner, anim::ExitStartTackle);
    ResetTrigger(owner, anim::Idle);
    ResetTrigger(owner, anim::Tackle);
}

// The get-up is over. Heard in any state, it counts only for the tackle under way: the next entry
// clears it.
void TackleMainState::HandleFinishTackleExit() {
    if (_hasReachedTarget) _hasExitedFinishTackleState = true;
}

float TackleMainState::SlideDistance() const {
    return engine::Vector3::Distance(OwnerOf(*this).Position(), _playerStartPosition);
}

} // namespace infield
