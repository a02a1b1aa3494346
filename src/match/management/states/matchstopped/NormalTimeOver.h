#pragma once
#include "fsm/BState.h"

namespace matchstates {

// Normal time ended level: the game flow shows its menu with the score line (the on-screen controls
// hidden behind it) and says when extra time starts. A new toss decides who kicks it off.
class NormalTimeOver : public BState {
public:
    void Enter() override;
    void Exit() override;

private:
    void ContinueToExtraTime();
};

} // namespace matchstates
