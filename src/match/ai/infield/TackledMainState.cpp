#include "match/ai/infield/TackledMainState.h"

#include "engine/animation/Animator.h"
#include "engine/time/Time.h"
#include "match/ai/infield/GoToHomeMainState.h"
#include "match/ai/infield/InFieldSetPieceAnimator.h"
#include "match/ai/infield/InFieldStateSupport.h"
#include "match/ai/infield/positioning/IsCurrentMainState.h"
#include "match/animation/FinishTackledAnimBehaviour.h"
#include "match/entities/Player.h"
#include "match/entities/PlayerInfoWidget.h"
#include "match/entities/RPGMovement.h"

namespace infield {

namespace {
// Seconds a tackled player stays down before getting up.
constexpr float kStunTime = 1.0f;
} // namespace

TackledMainState::TackledMainState() : _waitTime(kStunTime) {}

TackledMainState::~TackledMainState() {
    if (_finishTackledAnimBehaviour && _animator)
        _finishTackledAnimBehaviour->OnExit.Remove<&TackledMainState::HandleFinishTackledExit>(this);
}

void TackledMainState::Initialize() {
    BState::Initialize();
    engine::Animator* animator = OwnerOf(*this).Animator();
    if (!animator) return;
    _animator = animator;
    _finishTackledAnimBehaviour = animator->GetBehaviour<FinishTackledAnimBehaviour>();
    if (_finishTackledAnimBehaviour)
        _finishTackledAnimBehaviour->OnExit.Add<&TackledMainState::HandleFinishTackledExit>(this);
}

void TackledMainState::Enter() {
    BState::Enter();
    Player& owner = OwnerOf(*this);
    _hasExitedStartTackledState = false;
    _currWaitTime = _waitTime;
    SetMeterFill(owner, 1.0f);
    _getUpTime = 0.0f;
    // A player on the ground neither runs nor turns.
    RPGMovement& steering = SteeringOf(owner);
    steering.SetSteeringOff();
    steering.SetTrackingOff();
    SetTrigger(owner, anim::Idle);
    SetTrigger(owner, anim::Tackled);
    Show(owner.PlayerHealthInfoWidget());
}

void TackledMainState::Execute() {
    BState::Execute();
    Player& owner = OwnerOf(*this);
    if (!_hasExitedStartTackledState) {
        SetMeterFill(owner, _waitTime > 0.0f ? engine::Mathf::Clamp01(_currWaitTime / _waitTime) : 0.0f);
        _currWaitTime -= engine::Time::deltaTime;
        if (_currWaitTime <= 0.0f) {
            _hasExitedStartTackledState = true;
            SetMeterFill(owner, 0.0f);
            SetTrigger(owner, setpieceanim::ExitStartTackled);
        }
        return;
    }
    // The get-up's end sends the player home; without it he goes all the same.
    _getUpTime += engine::Time::deltaTime;
    if (!_finishTackledAnimBehaviour || _getUpTime >= MaxGetUpTime) GoHome();
}

void TackledMainState::SetMeterFill(Player& owner, float fill) {
    if (PlayerInfoWidget* meter = owner.PlayerHealthInfoWidget()) meter->SetMeterFill(fill);
}

void TackledMainState::Exit() {
    BState::Exit();
    Player& owner = OwnerOf(*this);
    ResetTrigger(owner, anim::Idle);
    ResetTrigger(owner, anim::Tackled);
    Hide(owner.PlayerHealthInfoWidget());
}

// The get-up animation is over. Only a player who is still down, and past his stun, is sent home: the
// animation may end after the team has already moved him on.
void TackledMainState::HandleFinishTackledExit() {
    if (_hasExitedStartTackledState) GoHome();
}

void TackledMainState::GoHome() {
    if (IsCurrentMainState(*this)) RootOf(*this).ChangeState<GoToHomeMainState>();
}

} // namespace infield
