#pragma once
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "match/entities/CornerGoalKickTrigger.h"

class Team;

// The three volumes along one goal line (left of the mouth, behind the goal, right of the mouth), heard
// as one: the ball going out anywhere along the line is reported with the team whose line it is.
class CornerGoalKickTriggers : public engine::Component {
public:
    // The team defending this goal line, and where the ball crossed it.
    engine::Event<Team*, engine::Vec3> OnCollidedWithBall;

    Team* Owner() const { return _owner; }
    void SetOwner(Team* owner) { _owner = owner; }
    CornerGoalKickTrigger* CentralCornerGoalKickTrigger() const { return _centralCornerGoalKickTrigger.Get(); }
    CornerGoalKickTrigger* LeftCornerGoalKickTrigger() const { return _leftCornerGoalKickTrigger.Get(); }
    CornerGoalKickTrigger* RightCornerGoalKickTrigger() const { return _rightCornerGoalKickTrigger.Get(); }
    // The scene wiring, set before the object comes alive.
    void SetTriggers(CornerGoalKickTrigger* central, CornerGoalKickTrigger* left, CornerGoalKickTrigger* right) {
        _centralCornerGoalKickTrigger = central;
        _leftCornerGoalKickTrigger = left;
        _rightCornerGoalKickTrigger = right;
    }

    void Awake() override;
    void OnDestroy() override;

private:
    void BallCrossedLine(engine::Vec3 position);

    engine::Ref<CornerGoalKickTrigger> _centralCornerGoalKickTrigger;
    engine::Ref<CornerGoalKickTrigger> _leftCornerGoalKickTrigger;
    engine::Ref<CornerGoalKickTrigger> _rightCornerGoalKickTrigger;
    Team* _owner = nullptr;
    bool _subscribed = false;
};
