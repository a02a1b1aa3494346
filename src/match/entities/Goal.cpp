#include "match/entities/Goal.h"

#include <algorithm>
#include <cmath>

#include "common/ActionUtility.h"
#include "engine/scene/Transform.h"
#include "match/entities/GoalTrigger.h"

namespace {

bool StrictlyBetween(float value, float a, float b) { return value > std::min(a, b) && value < std::max(a, b); }

} // namespace

engine::Vec3 Goal::ShotTargetReferencePoint() const {
    return _shotTargetReferencePoint ? _shotTargetReferencePoint->position() : Position();
}

engine::Vec3 Goal::Position() const { return transform().position(); }

void Goal::SetGoalTrigger(class GoalTrigger* trigger) { _goalTrigger = trigger; }

bool Goal::IsPositionWithinGoalMouthFrustrum(const engine::Vec3& position) const {
    const engine::Transform* bottomLeft = _goalMouth.PointBottomLeft();
    const engine::Transform* bottomRight = _goalMouth.PointBottomRight();
    const engine::Transform* topLeft = _goalMouth.PointTopLeft();
    if (!bottomLeft || !bottomRight || !topLeft) return false;

    const engine::Transform& frame = transform();
    const engine::Vec3 point = frame.InverseTransformPoint(position);
    const engine::Vec3 left = frame.InverseTransformPoint(bottomLeft->position());
    const engine::Vec3 right = frame.InverseTransformPoint(bottomRight->position());
    const engine::Vec3 top = frame.InverseTransformPoint(topLeft->position());
    // Which post is "left" depends on where one stands, so the width is taken between the two posts
    // whichever way round they lie in the goal's frame.
    return StrictlyBetween(point.x, left.x, right.x) && StrictlyBetween(point.y, left.y, top.y);
}

void Goal::Awake() {
    if (_goalLineReference) {
        if (const engine::Transform* bottomLeft = _goalMouth.PointBottomLeft())
            BottomLeftRelativePosition = _goalLineReference->InverseTransformPoint(bottomLeft->position());
        if (const engine::Transform* bottomRight = _goalMouth.PointBottomRight())
            BottomRightRelativePosition = _goalLineReference->InverseTransformPoint(bottomRight->position());
    }
    if (_goalMouth.PointTopLeft() && _goalMouth.PointBottomLeft())
        _goalHeight = std::abs(_goalMouth.PointTopLeft()->localPosition().y -
                               _goalMouth.PointBottomLeft()->localPosition().y);
    if (class GoalTrigger* trigger = _goalTrigger.Get()) {
        trigger->Goal = this;
        trigger->BTrigger::OnCollidedWithBall.Add<&Goal::BallEnteredNet>(this);
        _subscribed = true;
    }
}

void Goal::OnDestroy() {
    if (!_subscribed) return;
    if (class GoalTrigger* trigger = _goalTrigger.Get()) {
        trigger->BTrigger::OnCollidedWithBall.Remove<&Goal::BallEnteredNet>(this);
        if (trigger->Goal == this) trigger->Goal = nullptr;
    }
    _subscribed = false;
}

void Goal::BallEnteredNet() { ActionUtility::Invoke_Action(OnCollideWithBall); }
