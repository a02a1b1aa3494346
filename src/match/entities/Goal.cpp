/*
 * Measures the goal once as it comes alive and turns contact in the net volume into the goal's own
 * event. Awake takes the corners and the height from the wired transforms and then links the goal
 * to its trigger; OnDestroy undoes that link. Transforms wired after Awake don't change the
 * measures.
 */
#include "match/entities/Goal.h"

#include <cmath>

#include "common/ActionUtility.h"
#include "engine/scene/Transform.h"
#include "match/entities/GoalTrigger.h"

engine::Vec3 Goal::ShotTargetReferencePoint() const {
    return _shotTargetReferencePoint ? _shotTargetReferencePoint->position() : Position();
}

engine::Vec3 Goal::Position() const { return transform().position(); }

void Goal::SetGoalTrigger(class GoalTrigger* trigger) { _goalTrigger = trigger; }

bool Goal::IsPositionWithinGoalMouthFrustrum(const engine::Vec3& position) const {
    return _goalMouth.Contains(transform(), position);
}

void Goal::Awake() {
    if (_goalLineReference) {
        // Without a goal line reference or a corner, the matching position stays at zero.
        if (const engine::Transform* bottomLeft = _goalMouth.PointBottomLeft())
            BottomLeftRelativePosition = _goalLineReference->InverseTransformPoint(bottomLeft->position());
        if (const engine::Transform* bottomRight = _goalMouth.PointBottomRight())
            BottomRightRelativePosition = _goalLineReference->InverseTransformPoint(bottomRight->position());
    }
    // These are local heights, so their difference is the mouth's height only if both corners
    // share a parent.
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
        // Clears the back pointer only if it is still ours, as another goal may have claimed the
        // trigger since.
        if (trigger->Goal == this) trigger->Goal = nullptr;
    }
    _subscribed = false;
}

void Goal::BallEnteredNet() { ActionUtility::Invoke_Action(OnCollideWithBall); }
