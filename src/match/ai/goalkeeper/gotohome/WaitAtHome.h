#pragma once
#include "fsm/BState.h"

namespace goalkeeper {

// At home: faces the ball until home moves away.
class WaitAtHome : public BState {
public:
    void Enter() override;
    void Execute() override;
    void ManualExecute() override;
};

} // namespace goalkeeper
