#pragma once
#include <cstdint>

#include "engine/math/Math.h"
#include "fsm/BState.h"

class Shot;

namespace goalkeeper {

// Between ball and goal: keeps re-positioning in front of the goal line and watches for shots.
class ProtectGoalMainState : public BState {
public:
    void Initialize() override;
    void Enter() override;
    void Execute() override;
    void ManualExecute() override;
    void Exit() override;

    // Where the keeper is walking to; the last re-positioning's point.
    const engine::Vec3& SteeringTarget() const { return _steeringTarget; }
    // Seconds until the next re-positioning.
    float TimeSinceLastUpdate() const { return _timeSinceLastUpdate; }

private:
    void Reposition();
    void HandleBecameTheClosestPlayerToBall();
    void HandleShotTaken(const Shot& shot);
    void HandleInstructedToWait();
    // The layers the shot test casts against: the goal trigger layer, or, in a scene that has no
    // layer of that name, whatever layer the keeper's own goal trigger sits on.
    std::uint32_t GoalTriggerMask() const;

    int _goalLayerMask = 0;
    float _timeSinceLastUpdate = 0.0f;
    engine::Vec3 _steeringTarget{0, 0, 0};
    engine::Vec3 _prevBallPosition{1000, 1000, 1000};
};

} // namespace goalkeeper
