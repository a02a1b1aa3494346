#pragma once
#include "fsm/IFSM.h"
#include "fsm/IState.h"

namespace infield {

// Whether `state` is still the player's top-level state: an event raised from inside a state may
// have moved the player on before the raise returns.
inline bool IsCurrentMainState(const IState& state) {
    const IFSM* root = state.SuperMachine();
    return root && root->CurrentState() == &state;
}

} // namespace infield
