/*
 * Puts the ball back into play from the keeper's hands, in stages that Execute steps through by
 * flags: find a receiver, turn to face him, start the throw, wait for the release. Until the
 * release the ball is placed at _handTarget in each Execute. Release is reached from the animation
 * event, from the time limit or, without an animator, from StartThrow; it frees the ball, makes
 * the pass and moves on to putballbackintoplay::RecoverFromKick. Exit tidies up, including when
 * the state is left before the throw.
 */
#include "match/ai/goalkeeper/putballbackintoplay/TakeCounterKick.h"

#include "common/ActionUtility.h"
#include "common/PassTypesEnum.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "match/ai/goalkeeper/GoalKeeperStateSupport.h"
#include "match/ai/goalkeeper/putballbackintoplay/RecoverFromKick.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/entities/RPGMovement.h"

using engine::Vec3;

namespace goalkeeper {

void TakeCounterKick::Enter() {
    BState::Enter();
    Player& owner = OwnerOf(*this);
    if (Ball* ball = TheBall()) ball->OwnerWithLastTouch = &owner;
    _isValidPlayerFound = false;
    _isMakePassTriggered = false;
    _isRotatingToFaceTarget = false;
    _hasReleasedBall = false;
    _turnTime = 0.0f;
    _throwTime = 0.0f;
    _pass.reset();
    _handTarget = owner.BallRightHand();
    // Drawn anew on entry, so the time he holds out for a safe pass varies; a draw of 0 makes him
    // accept any pass from the first frame.
    _waitTime = engine::Random::Range(0.0f, MaxSafePassWait);
    owner.OnInstructedToInteractWithBall.Add<&TakeCounterKick::HandleInstructedToInteractWithBall>(this);
}

void TakeCounterKick::Execute() {
    BState::Execute();
    if (_hasReleasedBall) return;
    Player& owner = OwnerOf(*this);
    const float deltaTime = engine::Time::deltaTime;
    RPGMovement& steering = SteeringOf(owner);

    if (Ball* ball = TheBall()) PlaceBallAt(*ball, _handTarget);

    if (!_isValidPlayerFound) {
        _waitTime -= deltaTime;
        FindReceiver(owner);
        // The search is repeated on later frames until it succeeds; after that the chosen pass is
        // kept. The code below reads _pass without a check and relies on this return.
        if (!_isValidPlayerFound) return;
        // If he already faces the target the turn is skipped and the throw starts in this same
        // frame.
        if (!owner.IsInfrontOfPlayer(_pass->ToPosition, FacingAngle)) {
            _isRotatingToFaceTarget = true;
            steering.SetRotateFacePosition(_pass->ToPosition);
            steering.SetTrackingOn();
        }
    }

    if (_isRotatingToFaceTarget) {
        _turnTime += deltaTime;
        steering.SetRotateFacePosition(_pass->ToPosition);
        // The turn also ends at MaxTurnTime, so a target he cannot get round to does not hold up
        // the throw. The return below applies on that frame too, which puts the throw one Execute
        // later.
        if (owner.IsInfrontOfPlayer(_pass->ToPosition, FacingAngle) || _turnTime >= MaxTurnTime) {
            _isRotatingToFaceTarget = false;
            steering.SetTrackingOff();
        }
        return;
    }

    if (!_isMakePassTriggered) {
        StartThrow(owner);
        return;
    }

    // The animation lets go of the ball through its release moment; should that never come (an
    // animator busy elsewhere), the ball goes anyway.
    _throwTime += deltaTime;
    if (_throwTime >= MaxThrowTime) Release();
}

void TakeCounterKick::FindReceiver(Player& owner) {
    // Only a safe pass while the keeper can still wait for one, any pass after that.
    const bool considerPassSafety = _waitTime > 0.0f;
    _isValidPlayerFound = owner.CanPass(_pass, considerPassSafety);
    if (_isValidPlayerFound || considerPassSafety) return;

    // Patience has run out and CanPass found nothing, so a short pass is built here to the closest
    // team mate, or into the space ahead if there is none. This way the search ends at the latest
    // on the first frame with _waitTime at or below zero.
    const Ball* ball = TheBall();
    const Vec3 from = ball ? ball->NormalizedPosition() : owner.Position();
    Player* receiver = owner.GetTeamMemberClosestToPosition(owner.Position());
    const Vec3 to = receiver ? receiver->Position()
                             : owner.Position() + Flat(owner.transform().forward()) * ThrowIntoSpaceDistance;
    const float power = owner.ClampKickPower(owner.FindPower(from, to, owner.BallShortPassArriveVelocity()));
    // Worked out from the power after clamping, so the time fits the pass as it will be struck
    // rather than the power first asked for.
    const float time = Player::TimeToTarget(from, to, power, ball ? ball->Friction() : 0.0f);
    _pass = ::Pass(time, power, PassTypesEnum::Short, from, to, receiver);
    _isValidPlayerFound = true;
}

void TakeCounterKick::StartThrow(Player& owner) {
    _isMakePassTriggered = true;
    _throwTime = 0.0f;
    if (_pass->PassType == PassTypesEnum::Long) {
        // A long pass up to and including LeftArmThrowDistance leaves from the right hand, a
        // farther one from the left.
        const bool isNear = engine::Vector3::Distance(owner.Position(), _pass->ToPosition) <= LeftArmThrowDistance;
        _handTarget = isNear ? owner.BallRightHand() : owner.BallLeftHand();
        SetTrigger(owner, anim::OverHandThrow);
    } else {
        _handTarget = owner.BallRightHand();
        SetTrigger(owner, anim::BelowHandThrow);
    }
    // Execute placed the ball for this frame before the hand was chosen, so it is moved now; an
    // immediate release would otherwise start from the old place.
    if (Ball* ball = TheBall()) PlaceBallAt(*ball, _handTarget);
    // Without an animator there is no release moment to wait for.
    if (!owner.Animator()) Release();
}

void TakeCounterKick::HandleInstructedToInteractWithBall() {
    // The same event may arrive while he is still searching or turning, when there is no throw to
    // let go of.
    if (_isMakePassTriggered) Release();
}

void TakeCounterKick::Release() {
    if (_hasReleasedBall) return;
    // Set first, so a second call does nothing and Exit does not treat this as an interrupted
    // throw.
    _hasReleasedBall = true;
    Player& owner = OwnerOf(*this);
    if (Ball* ball = TheBall()) {
        ball->EnablePhysics();
        const engine::Transform* parent = ball->transform().parent();
        // Detached when it hangs from one of his own hands; a ball under another parent is left
        // there.
        if (parent && (parent == owner.BallRightHand() || parent == owner.BallLeftHand())) ball->DetachBallToParent();
        if (ball->CurrentOwner == &owner) ball->CurrentOwner = nullptr;
        ball->OwnerWithLastTouch = &owner;
        ball->kaleciPasi();
    }
    owner.HasBall = false;
    SetBool(owner, anim::HasBall, false);
    if (_pass) owner.MakePass(*_pass);
    Machine()->ChangeState<putballbackintoplay::RecoverFromKick>();
    // Raised last, once the ball is free and the pass has been made, so listeners do not hear of
    // it while he still has the ball.
    ActionUtility::Invoke_Action(owner.OnPutBallBackIntoPlay);
}

void TakeCounterKick::Exit() {
    BState::Exit();
    Player& owner = OwnerOf(*this);
    owner.OnInstructedToInteractWithBall.Remove<&TakeCounterKick::HandleInstructedToInteractWithBall>(this);
    // After a normal release the flag is set and HasBall is false, so this branch is for a keeper
    // interrupted with the ball still his.
    if (!_hasReleasedBall && owner.HasBall) {
        // Called away before the throw: the ball is let go where it is rather than left hanging.
        _hasReleasedBall = true;
        if (Ball* ball = TheBall()) ball->EnablePhysics();
    }
    owner.HasBall = false;
    SteeringOf(owner).SetTrackingOff();
    // Clears throw triggers the animator has not consumed, which could otherwise play a throw in a
    // later state.
    ResetTrigger(owner, anim::BelowHandThrow);
    ResetTrigger(owner, anim::DropBallKick);
    ResetTrigger(owner, anim::OverHandThrow);
}

} // namespace goalkeeper
