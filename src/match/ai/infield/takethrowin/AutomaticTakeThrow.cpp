/*
 * Carries a throw-in from a random pause to the moment the team is told that the ball is in play.
 * Execute runs the pause, the turn, the release timer and the hold on the ball each frame, while
 * ManualExecute decides when the throw counts as taken. Flags gate the steps in order: triggered,
 * started, released, reported. PrepareThrow settles _pass, and the later steps read their target
 * and flight time from it.
 */
#include "match/ai/infield/takethrowin/AutomaticTakeThrow.h"

#include "common/ActionUtility.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "match/ai/infield/GoToHomeMainState.h"
#include "match/ai/infield/InFieldSetPieceAnimator.h"
#include "match/ai/infield/InFieldStateSupport.h"
#include "match/ai/infield/TakeThrowInMainState.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/entities/RPGMovement.h"

namespace infield {

namespace {
// Where a thrower with no team-mate at all throws the ball: straight ahead.
constexpr float kThrowIntoSpaceDistance = 10.0f;
} // namespace

void AutomaticTakeThrow::Enter() {
    BState::Enter();
    _canControlBallPosition = true;
    _hasTriggeredThrowBall = false;
    _isRotatingToFaceTarget = false;
    _isBallFarEnough = false;
    _isThrowStarted = false;
    _throwTime = 0.0f;
    _isReleased = false;
    _timeSinceRelease = 0.0f;
    _hasReportedThrow = false;
    _pass.reset();
    // A draw of 0.5 gives a pause of 1.5 seconds.
    waitTime = engine::Random::value() * MaxWaitTime;
    OwnerOf(*this).OnInstructedToInteractWithBall.Add<&AutomaticTakeThrow::HandleInstructedToInteractWithBall>(this);
}

void AutomaticTakeThrow::Execute() {
    BState::Execute();
    Player& owner = OwnerOf(*this);

    // This check stands before PrepareThrow, so a thrower who has to turn starts the throw on a
    // later frame at the earliest. With the target 40 degrees off he turns first, and throws once
    // the angle is down to 5.
    if (_isRotatingToFaceTarget && AngleToTarget() <= ThrowAfterTurningAngle) {
        _isRotatingToFaceTarget = false;
        SteeringOf(owner).SetTrackingOff();
        StartThrow();
    }

    if (!_hasTriggeredThrowBall) {
        waitTime -= engine::Time::deltaTime;
        if (waitTime <= 0.0f) PrepareThrow();
    }

    if (_isThrowStarted && !_isReleased) {
        _throwTime += engine::Time::deltaTime;
        // Uses the same handler as the animation event, so both ways end alike. An event that
        // comes after the timer finds _isReleased set and does nothing.
        if (_throwTime >= MaxReleaseTime) HandleInstructedToInteractWithBall();
    }
    if (_isReleased) _timeSinceRelease += engine::Time::deltaTime;

    // Must come after the release check: a release in this frame has cleared the flag, and the
    // ball just thrown is not pulled back into the hands.
    if (_canControlBallPosition) HoldBallInHands();
}

void AutomaticTakeThrow::ManualExecute() {
    BState::ManualExecute();
    if (!_hasTriggeredThrowBall || _hasReportedThrow) return;
    const Player& owner = OwnerOf(*this);
    const Ball* ball = TheBall();
    _isBallFarEnough =
        ball && engine::Vector3::Distance(owner.Position(), ball->NormalizedPosition()) >= BallFarEnoughDistance;
    // A short throw may never get that far: once it has had time to arrive, it counts as taken too.
    const bool shortThrowHasLanded =
        _isReleased && _pass && _timeSinceRelease >= _pass->BallTimeToTarget + ShortThrowGrace;
    // A pass with a flight of 0.8 seconds counts as taken 1.3 seconds after the release, even with
    // the ball still within 5 units of the thrower.
    if (_isBallFarEnough || shortThrowHasLanded) ReportThrowTaken();
}

void AutomaticTakeThrow::Exit() {
    BState::Exit();
    Player& owner = OwnerOf(*this);
    _hasTriggeredThrowBall = false;
    // The release clears this flag too, but the state can be left before the ball has gone.
    SetBool(owner, setpieceanim::CanContinueWithThrow, false);
    owner.OnInstructedToInteractWithBall.Remove<&AutomaticTakeThrow::HandleInstructedToInteractWithBall>(this);
}

// The release moment of the throw animation.
void AutomaticTakeThrow::HandleInstructedToInteractWithBall() {
    if (!_isThrowStarted || _isReleased || !_pass) return;
    Player& owner = OwnerOf(*this);
    _isReleased = true;
    _canControlBallPosition = false;
    if (Ball* ball = TheBall()) {
        // Ownership is dropped only if it is still the thrower's. The body stops being kinematic
        // before MakePass, undoing what PrepareToTakeThrowIn set.
        if (ball->CurrentOwner == &owner) ball->CurrentOwner = nullptr;
        if (ball->Rigidbody) ball->Rigidbody->SetIsKinematic(false);
    }
    owner.MakePass(*_pass);
    SetBool(owner, setpieceanim::CanContinueWithThrow, false);
}

void AutomaticTakeThrow::PrepareThrow() {
    // Set first, so that Execute calls this once per visit to the state.
    _hasTriggeredThrowBall = true;
    Player& owner = OwnerOf(*this);
    const engine::Vec3 forward = owner.transform().forward();
    // On success the call is relied on to have filled _pass, which is read below. On failure the
    // branch builds a long pass itself.
    if (!owner.CanMakeThrowIn(false, forward, _pass)) {
        const Ball* ball = TheBall();
        const engine::Vec3 from = owner.Position();
        const engine::Vec3 ballGround = ball ? ball->NormalizedPosition() : from;
        Player* nearest = owner.GetTeamMemberClosestToPosition(from);
        const engine::Vec3 to = nearest ? nearest->Position()
                                        : from + engine::Vector3::Normalized(engine::Vec3{forward.x, 0.0f, forward.z}) *
                                                     kThrowIntoSpaceDistance;
        // The flight time is worked out from the clamped power, so that it fits the throw really
        // made and not the one wished for.
        const float power =
            owner.ClampKickPower(Player::FindPower(ballGround, to, owner.BallLongPassArriveVelocity(), 0.0f));
        const float time = Player::TimeToTarget(ballGround, to, power);
        _pass.emplace(time, power, PassTypesEnum::Long, from, to, nearest);
    }

    if (AngleToTarget() <= ThrowWithoutTurningAngle) {
        StartThrow();
        return;
    }
    _isRotatingToFaceTarget = true;
    RPGMovement& steering = SteeringOf(owner);
    steering.SetTrackingOn();
    steering.SetRotateFacePosition(_pass->ToPosition);
}

void AutomaticTakeThrow::StartThrow() {
    _isThrowStarted = true;
    SetBool(OwnerOf(*this), setpieceanim::CanContinueWithThrow, true);
}

// Between the hands, as the throw animation moves them; without a rig, between the hand points.
void AutomaticTakeThrow::HoldBallInHands() {
    // With neither a rig nor both hand points, the ball simply stays where it is.
    Ball* ball = TheBall();
    if (!ball) return;
    const Player& owner = OwnerOf(*this);
    if (const engine::Animator* animator = owner.Animator()) {
        const engine::Vec3 left = animator->GetBonePosition(engine::HumanBodyBones::LeftHand);
        const engine::Vec3 right = animator->GetBonePosition(engine::HumanBodyBones::RightHand);
        ball->SetPosition((left + right) * 0.5f);
    } else if (owner.BallLeftHand() && owner.BallRightHand()) {
        ball->SetPosition((owner.BallLeftHand()->position() + owner.BallRightHand()->position()) * 0.5f);
    }
}

// The ball is on its way: the team plays on and, in doing so, sends the thrower home. A thrower the
// team does not move goes home by himself.
void AutomaticTakeThrow::ReportThrowTaken() {
    // Set before the listeners run, so a tick reached from one of them cannot report the throw
    // twice.
    _hasReportedThrow = true;
    Player& owner = OwnerOf(*this);
    ActionUtility::Invoke_Action(owner.OnTakeThrowIn);
    IFSM& root = RootOf(*this);
    // The listeners may already have given the thrower another state. Both the root state and its
    // inner state are compared, so that a state they chose is not overridden.
    if (root.IsCurrentState<TakeThrowInMainState>() &&
        root.GetCurrentState<TakeThrowInMainState>()->CurrentState() == this)
        root.ChangeState<GoToHomeMainState>();
}

float AutomaticTakeThrow::AngleToTarget() const {
    // Without a pass the angle reads as 0, the same as already facing the target.
    if (!_pass) return 0.0f;
    const Player& owner = OwnerOf(*this);
    return engine::Vector3::Angle(owner.transform().forward(), _pass->ToPosition - owner.Position());
}

} // namespace infield
