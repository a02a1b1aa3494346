#pragma once
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "match/entities/GoalMouth.h"

class EighteenArea;
class GoalTrigger;

// One team's goal: its mouth, the volume inside the net that detects a goal, the penalty area in front
// of it and the reference points shooters and the goalkeeper measure from. The goal's own frame faces
// into the pitch (its forward points at the other goal). The scene wiring is set before the object
// comes alive; the derived measures are taken then.
class Goal : public engine::Component {
public:
    // The ball went into the net.
    engine::Event<> OnCollideWithBall;

    // The two bottom corners of the mouth in the goal line's frame, taken when the goal comes alive.
    engine::Vec3 BottomLeftRelativePosition{0, 0, 0};
    engine::Vec3 BottomRightRelativePosition{0, 0, 0};

    class EighteenArea* EighteenArea() const { return _eighteenArea; }
    const class GoalMouth& GoalMouth() const { return _goalMouth; }
    class GoalTrigger* GoalTrigger() const { return _goalTrigger.Get(); }
    engine::Transform* GoalLineReference() const { return _goalLineReference; }
    engine::Vec3 ShotTargetReferencePoint() const;
    float GoalHeight() const { return _goalHeight; }
    engine::Vec3 Position() const;

    void SetEighteenArea(class EighteenArea* area) { _eighteenArea = area; }
    void SetGoalMouth(const class GoalMouth& mouth) { _goalMouth = mouth; }
    void SetGoalTrigger(class GoalTrigger* trigger);
    void SetGoalLineReference(engine::Transform* reference) { _goalLineReference = reference; }
    void SetShotTargetReferencePoint(engine::Transform* point) { _shotTargetReferencePoint = point; }

    // True when `position`, seen from the goal, lies strictly inside the mouth's width and height: the
    // whole prism through the mouth, however far in front of or behind the line. A point exactly on a
    // post or the bar is outside.
    bool IsPositionWithinGoalMouthFrustrum(const engine::Vec3& position) const;

    void Awake() override;
    void OnDestroy() override;

private:
    void BallEnteredNet();

    class EighteenArea* _eighteenArea = nullptr;
    class GoalMouth _goalMouth;
    engine::Ref<class GoalTrigger> _goalTrigger;
    engine::Transform* _goalLineReference = nullptr;
    engine::Transform* _shotTargetReferencePoint = nullptr;
    float _goalHeight = 0.0f;
    bool _subscribed = false;
};
