#pragma once
#include "fsm/BState.h"

namespace infield {

// At a corner, a short random pause at the chosen place, facing the ball, before choosing again.
class CornerKickWait : public BState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

    static constexpr float MinWaitTime = 0.1f;
    static constexpr float MaxWaitTime = 1.0f;

protected:
    // Changes to the sibling that chooses the next place.
    virtual void ChangeToChoose() = 0;

private:
    float _waitTime = 0.0f;
};

} // namespace infield
