#pragma once
#include "engine/core/Object.h"
#include "fsm/BState.h"

namespace engine {
class Animator;
}
class FinishTackledAnimBehaviour;
class Player;

namespace infield {

// Down after losing the ball to a tackle, out of play until back on its feet: stunned for a second
// (the recovery meter above the head empties over it), then the get-up, then home. Nothing else moves
// the player out of here, not even an instruction to wait.
class TackledMainState : public BState {
public:
    TackledMainState();
    ~TackledMainState() override;

    void Initialize() override;
    void Enter() override;
    void Execute() override;
    void Exit() override;

    // Should the end of the get-up never be reported (an animator that cannot play it), the player
    // is back in play this long after the stun all the same.
    static constexpr float MaxGetUpTime = 3.0f;

    bool HasExitedStartTackledState() const { return _hasExitedStartTackledState; }

private:
    void HandleFinishTackledExit();
    void GoHome();
    // The player's recovery meter label shows the share of the stun still to go: 1 when he goes down,
    // 0 once he starts to get up.
    void SetMeterFill(Player& owner, float fill);

    bool _hasExitedStartTackledState = false;
    float _currWaitTime = 0.0f;
    float _waitTime = 0.0f;
    FinishTackledAnimBehaviour* _finishTackledAnimBehaviour = nullptr;
    // The animator that owns the behaviour: the subscription is only undone while it lives.
    engine::Ref<engine::Animator> _animator;
    float _getUpTime = 0.0f;
};

} // namespace infield
