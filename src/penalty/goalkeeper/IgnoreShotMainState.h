#pragma once
#include "penalty/goalkeeper/KeeperState.h"

namespace penalty {

// A shot aimed outside the mouth: the keeper stands idle until the shoot-out resets it.
class IgnoreShotMainState : public KeeperState {
public:
    void Enter() override;
    void Exit() override;
};

} // namespace penalty
