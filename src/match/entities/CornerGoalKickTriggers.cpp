/*
 * Merges the events of three volumes into one. Awake puts the same handler on each wired volume,
 * the handler raises the position again together with the owner, and OnDestroy takes the handlers
 * off.
 */
#include "match/entities/CornerGoalKickTriggers.h"

#include "common/ActionUtility.h"

void CornerGoalKickTriggers::Awake() {
    for (CornerGoalKickTrigger* trigger :
         {_centralCornerGoalKickTrigger.Get(), _leftCornerGoalKickTrigger.Get(), _rightCornerGoalKickTrigger.Get()})
        if (trigger) trigger->OnCollidedWithBall.Add<&CornerGoalKickTriggers::BallCrossedLine>(this);
    // Records only that Awake ran, even with no volume wired.
    _subscribed = true;
}

void CornerGoalKickTriggers::OnDestroy() {
    if (!_subscribed) return;
    // A volume that went first has taken its handlers with it.
    for (CornerGoalKickTrigger* trigger :
         {_centralCornerGoalKickTrigger.Get(), _leftCornerGoalKickTrigger.Get(), _rightCornerGoalKickTrigger.Get()})
        if (trigger) trigger->OnCollidedWithBall.Remove<&CornerGoalKickTriggers::BallCrossedLine>(this);
    _subscribed = false;
}

void CornerGoalKickTriggers::BallCrossedLine(engine::Vec3 position) {
    // The owner is read at each crossing, so a later SetOwner needs no new subscription.
    ActionUtility::Invoke_Action(_owner, position, OnCollidedWithBall);
}
