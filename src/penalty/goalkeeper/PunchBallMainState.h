#pragma once
#include "engine/math/Math.h"
#include "penalty/goalkeeper/KeeperState.h"

namespace penalty {

// The end of a dive: a ball the keeper's hand reached is parried away at half its speed (wide to the
// side it was on, over the bar when high, back out otherwise); the hands let go over a tenth of a
// second and the keeper returns to idle when the animation does.
class PunchBallMainState : public KeeperState {
public:
    bool _ballTrapable = false;
    float _time = 0.0f;
    float _turn = 0.0f;
    float _weightMultiplier = 0.0f;
    engine::Vec3 _leftHandTargetPosition{0, 0, 0};
    engine::Vec3 _rightHandTargetPosition{0, 0, 0};

    // The way a parry sends a ball that is at `local` in the keeper's frame, still in that frame.
    static engine::Vec3 ParryDirectionLocal(const engine::Vec3& local, float keeperHeight);

    void Enter() override;
    void Execute() override;
    void OnAnimatorIK(int layerIndex) override;
    void OnAnimatorMove() override;
};

} // namespace penalty
