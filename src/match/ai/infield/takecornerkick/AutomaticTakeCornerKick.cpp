/*
 * Waits, looks for a corner pass, starts the kick animation and sends the ball off at the kick
 * moment. Execute takes these stages on separate frames, led by two flags: one is set when
 * CanMakeCornerKick succeeds, the other when the animation is triggered. The kick itself is made
 * in the handler, which is reached through the player's event or the MaxKickTime limit and then
 * changes to the recovery state.
 */
#include "match/ai/infield/takecornerkick/AutomaticTakeCornerKick.h"

#include "common/ActionUtility.h"
#include "common/PassTypesEnum.h"
#include "engine/time/Time.h"
#include "fsm/IFSM.h"
#include "match/ai/infield/InFieldStateSupport.h"
#include "match/ai/infield/takecornerkick/RecoverFromKick.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"

namespace infield {

void AutomaticTakeCornerKick::Enter() {
    BState::Enter();
    _waitTime = WaitTime;
    _kickTime = 0.0f;
    _pass.reset();
    OwnerOf(*this).OnInstructedToInteractWithBall.Add<&AutomaticTakeCornerKick::HandleInstructedToInteractWithBall>(
        this);
    _isValidPlayerFound = false;
    _isTakeGoalKickAnimationTriggered = false;
}

void AutomaticTakeCornerKick::Execute() {
    BState::Execute();
    Player& owner = OwnerOf(*this);
    if (!_isValidPlayerFound) {
        if (_waitTime > 0.0f) _waitTime -= engine::Time::deltaTime;
        // Once the wait is over, a search that fails is repeated on the next frame, for as long as
        // no pass is found.
        if (_waitTime <= 0.0f) _isValidPlayerFound = owner.CanMakeCornerKick(_pass);
        return; // the kick animation starts on the next frame
    }
    if (!_isTakeGoalKickAnimationTriggered) {
        _isTakeGoalKickAnimationTriggered = true;
        // The player's pass record follows the cross he is about to hit.
        owner.PassType = _pass->PassType;
        owner.PassReceiver = _pass->Receiver;
        SetBool(owner, anim::IsLongPass, owner.PassType == PassTypesEnum::Long);
        SetBool(owner, anim::IsShortPass, owner.PassType == PassTypesEnum::Short);
        SetTrigger(owner, anim::PassBall);
        return;
    }
    _kickTime += engine::Time::deltaTime;
    // Makes the kick anyway if the animation event has not come in time, so the taker does not
    // wait here forever.
    if (_kickTime >= MaxKickTime) HandleInstructedToInteractWithBall();
}

void AutomaticTakeCornerKick::Exit() {
    BState::Exit();
    Player& owner = OwnerOf(*this);
    // The taker lets go of the ball; a receiver who has already claimed the cross keeps it.
    if (Ball* ball = TheBall(); ball && ball->CurrentOwner == &owner) ball->CurrentOwner = nullptr;
    owner.OnInstructedToInteractWithBall.Remove<&AutomaticTakeCornerKick::HandleInstructedToInteractWithBall>(this);
    SetBool(owner, anim::IsLongPass, false);
    SetBool(owner, anim::IsShortPass, false);
    ResetTrigger(owner, anim::PassBall);
}

// The kick moment of the animation.
void AutomaticTakeCornerKick::HandleInstructedToInteractWithBall() {
    // Ignores an event that comes before this state has triggered its own animation.
    if (!_isTakeGoalKickAnimationTriggered || !_pass) return;
    Player& owner = OwnerOf(*this);
    if (Ball* ball = TheBall()) ball->EnablePhysics();
    owner.SetPrevPassReceiver(owner.PassReceiver);
    // The copy keeps the values for the event below even if _pass is reset while the pass is being
    // made.
    const ::Pass pass = *_pass;
    owner.MakePass(pass);
    ActionUtility::Invoke_Action(pass.BallTimeToTarget, std::optional<engine::Vec3>(pass.ToPosition), pass.Receiver,
                                 owner.OnTakeCornerKick);
    Machine()->ChangeState<takecornerkick::RecoverFromKick>();
}

} // namespace infield
