#pragma once
#include "fsm/BState.h"

namespace goalkeeper::putballbackintoplay {

// The pause after the release before the keeper goes back to idling.
class RecoverFromKick : public BState {
public:
    void Enter() override;
    void Execute() override;

    float waitTime = 0.0f;
};

} // namespace goalkeeper::putballbackintoplay
