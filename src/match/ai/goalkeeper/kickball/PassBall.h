#pragma once
#include "fsm/BState.h"

namespace goalkeeper {

// Plays the keeper's stored pass at the kick animation's moment of contact, or shortly after the
// kick began should that moment never come, and only once.
class PassBall : public BState {
public:
    // The longest the kick waits for the animation's moment of contact.
    static constexpr float MaxKickTime = 1.0f;

    void Enter() override;
    void Execute() override;
    void Exit() override;

    bool HasKicked() const { return _hasKicked; }

private:
    void Kick();
    void HandleInstructedToInteractWithBall();

    bool _hasKicked = false;
    float _kickTime = 0.0f;
};

} // namespace goalkeeper
