#pragma once
#include "engine/math/Math.h"
#include "fsm/BState.h"

namespace goalkeeper {

// Works out where the ball can be met and whether the keeper has to dive for it. A keeper who can
// get there with half a second to spare dives; with less time than that he steps across.
class CheckIfIShouldDiveOrMoveToInterceptPoint : public BState {
public:
    // What the keeper's time is compared with: the ball's time less this.
    static constexpr float DiveTimeMargin = 0.5f;

    void Enter() override;

private:
    engine::Vec3 _normalizedBallInitialPosition{0, 0, 0};
    engine::Vec3 _normalizedShotTarget{0, 0, 0};
    engine::Vec3 _normalizedPlayerPosition{0, 0, 0};
    engine::Vec3 _initialBallInterceptPoint{0, 0, 0};
    float _initDistOfBallToBallInterceptPoint = 0.0f;
    float _timeOfBallToInitialBallInterceptPoint = 0.0f;
    engine::Vec3 _ballPositionAtInitialBallInterceptPoint{0, 0, 0};
    engine::Vec3 _relativeBallPositionAtInitialBallInterceptPoint{0, 0, 0};
    engine::Vec3 _dirOfPlayerToInitialBallInterceptPoint{0, 0, 0};
    float _playerDiveDistance = 0.0f;
};

} // namespace goalkeeper
