/*
 * Takes a goal kick in three steps driven by Execute: find a pass, start the kick animation,
 * strike the ball. The plan lives in _pass, which FindReceiver fills and Kick may redirect before
 * handing it to the player. Three flags mark how far the kick has come, and Enter clears them
 * together with the plan, so the same object can serve again. Kick is reached from the contact
 * event, from the time limit, or at once without an animator, and it ends by moving to
 * RecoverFromKick.
 */
#include "match/ai/goalkeeper/takegoalkick/AutomaticTakeGoalKick.h"

#include <algorithm>
#include <cmath>

#include "common/ActionUtility.h"
#include "common/PassTypesEnum.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "match/ai/goalkeeper/GoalKeeperStateSupport.h"
#include "match/ai/goalkeeper/takegoalkick/RecoverFromKick.h"
#include "match/entities/Ball.h"
#include "match/entities/IKTargets.h"
#include "match/entities/Player.h"

using engine::Vec3;

namespace goalkeeper {

namespace {
constexpr std::string_view TakeGoalKickTrigger = "TakeGoalKick";
} // namespace

// A target 30 or more from the middle, on either side, moves to 25 with its sign kept: -40 becomes
// -25, while 29 stays as it is. y and z are untouched.
Vec3 AutomaticTakeGoalKick::KeepInsideTouchLines(const Vec3& target) {
    Vec3 inside = target;
    if (std::fabs(inside.x) >= TouchLineX) inside.x = std::copysign(WideTargetX, inside.x);
    return inside;
}

void AutomaticTakeGoalKick::HoldBallOnSpot(Ball& ball) {
    ball.Trap();
    ball.SetPosition(ball.kaleciVurusuPozisyonu);
}

void AutomaticTakeGoalKick::Enter() {
    BState::Enter();
    Player& owner = OwnerOf(*this);
    _waitTime = engine::Random::Range(0.0f, MaxSafePassWait);
    _isValidPlayerFound = false;
    _isTakeGoalKickAnimationTriggered = false;
    _hasKicked = false;
    _kickTime = 0.0f;
    _pass.reset();
    owner.OnInstructedToInteractWithBall.Add<&AutomaticTakeGoalKick::HandleInstructedToInteractWithBall>(this);
}

void AutomaticTakeGoalKick::Execute() {
    BState::Execute();
    // Once the ball is struck it must not be held again, or it would be pulled back to the spot.
    if (_hasKicked) return;
    Player& owner = OwnerOf(*this);
    const float deltaTime = engine::Time::deltaTime;
    if (Ball* ball = TheBall()) HoldBallOnSpot(*ball);

    if (!_isValidPlayerFound) {
        // The wait shrinks before each search. With 0.25 drawn and frames of 0.1, the first two
        // searches see 0.15 and 0.05 and insist on a safe pass; the third sees -0.05, takes any
        // pass, and settles on a target even if none is accepted.
        _waitTime -= deltaTime;
        FindReceiver(owner);
        if (!_isValidPlayerFound) return;
    }
    if (!_isTakeGoalKickAnimationTriggered) {
        _isTakeGoalKickAnimationTriggered = true;
        _kickTime = 0.0f;
        SetTrigger(owner, TakeGoalKickTrigger);
        // Without an animator there is no moment of contact to wait for.
        if (!owner.Animator()) Kick();
        return;
    }
    // The animation strikes the ball through its contact moment; should that never come (an
    // animator busy elsewhere), the ball goes anyway so the match cannot stall at a goal kick.
    _kickTime += deltaTime;
    if (_kickTime >= MaxKickTime) Kick();
}

void AutomaticTakeGoalKick::FindReceiver(Player& owner) {
    // Only a safe pass while the keeper can still wait for one, any pass after that.
    const bool considerPassSafety = _waitTime > 0.0f;
    _isValidPlayerFound = owner.CanPass(_pass, considerPassSafety);
    if (_isValidPlayerFound || considerPassSafety) return;

    // Nobody the evaluation accepts: the nearest team-mate, or (home side, or nobody at all) a long
    // ball towards the wing, decided at the kick.
    const Ball* ball = TheBall();
    const Vec3 from = ball ? ball->kaleciVurusuPozisyonu : owner.Position();
    Player* receiver = owner.GetTeamMemberClosestToPosition(owner.Position());
    const Vec3 to = receiver ? receiver->Position() : Vec3{0.0f, 0.0f, 0.0f};
    const float power = owner.ClampKickPower(owner.FindPower(from, to, owner.BallLongPassArriveVelocity()));
    const float time = Player::TimeToTarget(from, to, power, ball ? ball->Friction() : 0.0f);
    // For team 0 the receiver is left null even when a team-mate was found, and Kick takes that
    // null as its cue to pick a wide man. The team-mate's position still serves as the target if
    // that wide man is missing.
    _pass = ::Pass(time, power, PassTypesEnum::Long, from, to, owner.hangiTakim == 0 ? nullptr : receiver);
    _isValidPlayerFound = true;
}

// A contact event before the run-up has begun is ignored, since there may be no plan yet.
void AutomaticTakeGoalKick::HandleInstructedToInteractWithBall() {
    if (_isTakeGoalKickAnimationTriggered) Kick();
}

void AutomaticTakeGoalKick::Kick() {
    if (_hasKicked || !_pass) return;
    // Set before the pass and the event go out, so a second contact event finds the kick already
    // done.
    _hasKicked = true;
    Player& owner = OwnerOf(*this);
    Ball* ball = TheBall();
    owner.SetPrevPassReceiver(owner.PassReceiver);

    if (owner.hangiTakim == 0 && !_pass->Receiver && ball) {
        // The home side's long ball out to one of its fixed wide men.
        const int k = engine::Random::Range(1, 4);
        Player* wideMan = k == 1 ? ball->passAtilan1 : k == 2 ? ball->passAtilan2 : ball->passAtilan3;
        if (wideMan) {
            const Vec3 at = wideMan->Position();
            // Only y and z come from the wide man. The side is fixed by k: 2 gives 40, brought in
            // to 25; the others give -40, brought in to -25.
            _pass->ToPosition = KeepInsideTouchLines(Vec3{k == 2 ? WingTargetX : -WingTargetX, at.y + 1.0f, at.z});
            const Vec3 from = ball->kaleciVurusuPozisyonu;
            // The target has changed, so the power is worked out afresh, and after it the time,
            // which depends on that power.
            _pass->KickPower =
                owner.ClampKickPower(owner.FindPower(from, _pass->ToPosition, owner.BallLongPassArriveVelocity()));
            _pass->BallTimeToTarget = Player::TimeToTarget(from, _pass->ToPosition, _pass->KickPower, ball->Friction());
        }
    }
    _pass->ToPosition = KeepInsideTouchLines(_pass->ToPosition);

    if (ball) {
        ball->EnablePhysics();
        HoldBallOnSpot(*ball);
        ball->OwnerWithLastTouch = &owner;
        _pass->FromPosition = ball->kaleciVurusuPozisyonu;
    }
    owner.MakePass(*_pass);
    ActionUtility::Invoke_Action(owner.OnTakeGoalKick);
    Machine()->ChangeState<takegoalkick::RecoverFromKick>();
}

void AutomaticTakeGoalKick::OnAnimatorExecuteIK(int layerIndex) {
    BState::OnAnimatorExecuteIK(layerIndex);
    if (!_isTakeGoalKickAnimationTriggered) return;
    Player& owner = OwnerOf(*this);
    engine::Animator* animator = owner.Animator();
    const Ball* ball = TheBall();
    if (!animator || !ball || !ball->BallIkTargets().IkTargetBack) return;
    const engine::Vec3 back = ball->BallIkTargets().IkTargetBack->position();
    using engine::AvatarIKGoal;
    struct Limb {
        AvatarIKGoal goal;
        std::string_view weight;
    };
    const Limb limbs[] = {{AvatarIKGoal::LeftFoot, anim::WeightFootLeft},
                          {AvatarIKGoal::LeftHand, anim::WeightHandLeft},
                          {AvatarIKGoal::RightFoot, anim::WeightFootRight},
                          {AvatarIKGoal::RightHand, anim::WeightHandRight}};
    for (const Limb& limb : limbs) {
        animator->SetIKPositionWeight(limb.goal, animator->GetFloat(limb.weight));
        animator->SetIKPosition(limb.goal, back);
    }
}

void AutomaticTakeGoalKick::Exit() {
    BState::Exit();
    Player& owner = OwnerOf(*this);
    owner.OnInstructedToInteractWithBall.Remove<&AutomaticTakeGoalKick::HandleInstructedToInteractWithBall>(this);
    ResetTrigger(owner, TakeGoalKickTrigger);
}

} // namespace goalkeeper
