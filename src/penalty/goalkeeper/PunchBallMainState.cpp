/*
 * Finishes a dive: Enter copies the result from InterceptShotMainState, redirects the ball if a
 * hand got to it and triggers the animator's way out. OnAnimatorIK then fades the hands the dive
 * was using, working from those copies. Execute waits until the animator itself reports its Idle
 * state, so the animation decides when the keeper is ready again.
 */
#include "penalty/goalkeeper/PunchBallMainState.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "penalty/Ball.h"
#include "penalty/goalkeeper/IdleMainState.h"
#include "penalty/goalkeeper/InterceptShotMainState.h"

using engine::Vec3;

namespace penalty {

namespace {
// Beyond this sideways offset (m) the ball is pushed wide.
constexpr float kWideParry = 0.1f;
// The hands let go within 1 / this many seconds.
constexpr float kLetGoRate = 10.0f;
} // namespace

// The sideways test comes first, so a high ball 0.3 m to the right still goes right. The result is
// not of unit length; Enter normalises it.
Vec3 PunchBallMainState::ParryDirectionLocal(const Vec3& local, float keeperHeight) {
    if (std::abs(local.x) > kWideParry) return {local.x, 0.0f, 0.0f};
    return local.y > keeperHeight ? Vec3{0.0f, 1.0f, -1.0f} : Vec3{0.0f, 0.0f, 1.0f};
}

void PunchBallMainState::Enter() {
    KeeperState::Enter();
    GoalKeeper& keeper = Owner();
    _time = 0.0f;
    const InterceptShotMainState* dive = Machine()->GetState<InterceptShotMainState>();
    _ballTrapable = dive->BallTrapable;
    _leftHandTargetPosition = dive->LeftHandTargetPosition;
    _rightHandTargetPosition = dive->RightHandTargetPosition;
    _turn = dive->_turn;

    engine::Rigidbody* body = keeper._ball ? keeper._ball->Rigidbody.Get() : nullptr;
    if (_ballTrapable && body) {
        const Vec3 local = keeper.transform().InverseTransformPoint(keeper._ball->Position());
        const Vec3 world = keeper.transform().TransformDirection(ParryDirectionLocal(local, keeper._height));
        const float length = engine::Vector3::Magnitude(world);
        // The up-and-back direction is about 1.41 long, so without this division that parry would
        // leave faster than the others.
        const Vec3 direction = length > 1e-5f ? world / length : Vec3{0, 0, 0};
        // The old direction is dropped and half the speed kept: a ball at 20 m/s leaves at 10 m/s.
        body->SetVelocity(direction * (engine::Vector3::Magnitude(body->velocity()) * 0.5f));
    }
    if (keeper._animator) keeper._animator->SetTrigger("Exit");
    // Raised at the end of every dive, touched ball or not, and after the new velocity is set.
    keeper.OnPunchBall.Invoke();
}

void PunchBallMainState::Execute() {
    const engine::Animator* animator = Owner()._animator;
    if (animator && animator->CurrentStateName(0) == "Idle") Machine()->ChangeState<IdleMainState>();
}

void PunchBallMainState::OnAnimatorIK(int layerIndex) {
    GoalKeeper& keeper = Owner();
    engine::Animator* animator = keeper._animator;
    if (!animator) return;
    // _time is progress rather than seconds: frames of 0.02 s add 0.2 each, so the weight reaches
    // zero after about five.
    if (_time < 1.0f) _time += kLetGoRate * engine::Time::deltaTime;
    const float weight = 1.0f - std::min(_time, 1.0f);
    _weightMultiplier = weight;
    float left = 0.0f, right = 0.0f;
    if (_turn == 0.0f) left = right = weight;
    else if (_turn == -1.0f) left = weight;
    else if (_turn == 1.0f) right = weight;
    animator->SetIKPositionWeight(engine::AvatarIKGoal::LeftHand, left);
    animator->SetIKPositionWeight(engine::AvatarIKGoal::RightHand, right);
    animator->SetIKPosition(engine::AvatarIKGoal::LeftHand, _leftHandTargetPosition);
    animator->SetIKPosition(engine::AvatarIKGoal::RightHand, _rightHandTargetPosition);
    animator->SetLookAtWeight(weight);
    if (keeper._ball) animator->SetLookAtPosition(keeper._ball->Position());
}

void PunchBallMainState::OnAnimatorMove() {
    // Takes back the lift that the dive gave the model root.
    if (engine::Transform* root = Owner()._modelRoot) root->SetLocalPosition({0, 0, 0});
}

} // namespace penalty
