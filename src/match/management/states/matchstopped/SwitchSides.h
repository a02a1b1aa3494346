#pragma once
#include "fsm/BState.h"

namespace matchstates {

// Into the second half (of normal or extra time): the next stop moves on by a half, the teams change
// ends, the side that did not kick off the match kicks off, and the half's broadcast follows.
class SwitchSides : public BState {
public:
    void Enter() override;
};

} // namespace matchstates
