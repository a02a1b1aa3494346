#pragma once
#include <optional>

#include "fsm/BState.h"
#include "match/entities/Pass.h"

namespace infield {

// Chooses a receiver in the box and crosses to it at the kick moment. With nobody within reach the
// taker keeps looking, every frame, until somebody arrives.
class AutomaticTakeCornerKick : public BState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

    // The pause before the taker starts looking for a receiver.
    static constexpr float WaitTime = 0.5f;
    // Should the kick moment of the animation never come, the ball is struck this long after the
    // kick animation was asked for.
    static constexpr float MaxKickTime = 2.0f;

    const std::optional<::Pass>& CornerPass() const { return _pass; }

private:
    void HandleInstructedToInteractWithBall();

    bool _isValidPlayerFound = false;
    bool _isTakeGoalKickAnimationTriggered = false;
    float _waitTime = 0.0f;
    std::optional<::Pass> _pass;
    float _kickTime = 0.0f;
};

} // namespace infield
