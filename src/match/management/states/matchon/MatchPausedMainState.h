#pragma once
#include "fsm/BState.h"

namespace matchstates {

// The user paused: the game's time stands still until the game flow resumes play.
class MatchPausedMainState : public BState {
public:
    void Enter() override;
    void Exit() override;

private:
    void ResumeRequested();
};

} // namespace matchstates
