#pragma once
#include "fsm/BState.h"

namespace team {

// The other team has the kick-off: the side stays lined up until the other taker kicks off, then
// defends.
class WaitForKickOff : public BState {
public:
    void Enter() override;
    void Exit() override;

private:
    void HandleOpponentTookKickOff();
};

} // namespace team
