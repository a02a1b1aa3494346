#pragma once
#include "fsm/BState.h"

namespace infield {

// Picks the automatic or the user's chase as the player starts running.
class ChooseChaseType : public BState {
public:
    void Enter() override;
};

} // namespace infield
