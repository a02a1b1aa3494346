#pragma once
#include "fsm/BState.h"

namespace goalkeeper {

// Where every goalkeeper starts: takes its match values and waits for the team's first word.
class InitMainState : public BState {
public:
    void Enter() override;
    void Exit() override;

private:
    void HandleInstructedToWait();
};

} // namespace goalkeeper
