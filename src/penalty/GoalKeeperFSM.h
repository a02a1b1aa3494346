#pragma once
#include "fsm/component/BFSM.h"

namespace penalty {

class GoalKeeper;

// The shoot-out keeper's machine, a component on the keeper's object: idle, tending goal,
// intercepting or ignoring a shot, parrying. It starts idle.
class GoalKeeperFSM : public componentfsm::BFSM {
public:
    // The keeper on the same object, taken on creation.
    GoalKeeper* Owner = nullptr;

    void Awake() override;
    void AddStates() override;
};

} // namespace penalty
