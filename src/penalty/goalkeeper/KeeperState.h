#pragma once
#include "fsm/component/BState.h"
#include "penalty/GoalKeeper.h"
#include "penalty/GoalKeeperFSM.h"

namespace penalty {

// Base of the shoot-out keeper's states: the keeper through the root machine.
class KeeperState : public componentfsm::BState {
protected:
    GoalKeeperFSM& Keeper() const { return *GetMachine<GoalKeeperFSM>(); }
    GoalKeeper& Owner() const { return *Keeper().Owner; }
};

} // namespace penalty
