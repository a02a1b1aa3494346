#include "match/ai/goalkeeper/idle/HoldBall.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "match/ai/goalkeeper/GoalKeeperStateSupport.h"
#include "match/ai/goalkeeper/PutBallBackIntoPlayMainState.h"
#include "match/entities/Ball.h"
#include "match/entities/Goal.h"
#include "match/entities/Player.h"

namespace goalkeeper {

namespace {
// The goal mouth the keeper walks out of before releasing the ball: this deep in front of the line
// and this close to the goal's centre.
constexpr float kGoalMouthDepth = 5.0f;
constexpr float kGoalMouthRadius = 4.15f;
// How far out he walks, and the walk blend meanwhile.
constexpr float kWalkOutDistance = 5.0f;
constexpr float kWalkOutForward = 0.95f;
} // namespace

void HoldBall::Enter() {
    BState::Enter();
    OwnerOf(*this).OnInstructedToPutBallBackIntoPlay.Add<&HoldBall::HandleInstructedToPutBallBackIntoPlay>(this);
}

void HoldBall::Exit() {
    BState::Exit();
    OwnerOf(*this).OnInstructedToPutBallBackIntoPlay.Remove<&HoldBall::HandleInstructedToPutBallBackIntoPlay>(this);
}

bool HoldBall::IsInGoalMouth(const Player& owner) const {
    const Goal* goal = owner.TeamGoal();
    if (!goal) return false;
    const engine::Vec3 position = owner.Position();
    return goal->transform().InverseTransformPoint(position).z <= kGoalMouthDepth &&
           engine::Vector3::Distance(position, goal->Position()) <= kGoalMouthRadius;
}

void HoldBall::Execute() {
    BState::Execute();
    Player& owner = OwnerOf(*this);
    const float deltaTime = engine::Time::deltaTime;
    waitTime -= deltaTime;

    if (IsInGoalMouth(owner)) {
        if (!_isSteering) {
            // Walk out of the goal mouth before letting the ball go.
            _isSteering = true;
            const Goal* goal = owner.TeamGoal();
            _steeringTarget = owner.Position() + Flat(goal->transform().forward()) * kWalkOutDistance;
            SetFloat(owner, anim::Forward, kWalkOutForward);
            SetFloat(owner, anim::Turn, 0.0f);
            ResetTrigger(owner, anim::Idle);
            SetTrigger(owner, anim::TendGoal);
        } else {
            MoveKeeperTowards(owner, _steeringTarget, owner.ActualJogSpeed * deltaTime);
        }
    } else if (_isSteering) {
        ResetTrigger(owner, anim::TendGoal);
        SetTrigger(owner, anim::Idle);
    }

    // Where his hands are now that he has moved.
    if (Ball* ball = TheBall()) {
        engine::Transform& held = ball->transform();
        if (const engine::Transform* rightHand = owner.BallRightHand()) held.SetPosition(rightHand->position());
        if (const engine::Transform* leftHand = owner.BallLeftHand()) held.SetRotation(leftHand->rotation());
    }

    if (waitTime <= 0.0f) RootOf(*this).ChangeState<PutBallBackIntoPlayMainState>();
}

void HoldBall::HandleInstructedToPutBallBackIntoPlay() { RootOf(*this).ChangeState<PutBallBackIntoPlayMainState>(); }

} // namespace goalkeeper
