#pragma once
#include "fsm/BState.h"

namespace matchstates {

// The final whistle: the full-time screen gets the result; the match ends here.
class MatchOverMainState : public BState {
public:
    void Enter() override;
    void Exit() override;
};

} // namespace matchstates
