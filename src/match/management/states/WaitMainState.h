#pragma once
#include "fsm/BState.h"

namespace matchstates {

// The scene is loaded and the manager waits for the game flow to start the match (OnInitialize).
class WaitMainState : public BState {
public:
    void Enter() override;
    void Exit() override;

private:
    void Initialize_Requested();
};

} // namespace matchstates
