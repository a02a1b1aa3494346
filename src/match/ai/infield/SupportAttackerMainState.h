#pragma once
#include "fsm/BHState.h"
#include "match/ai/infield/supportattacker/SteerToSupportSpot.h"
#include "match/ai/infield/supportattacker/WaitAtSupportSpot.h"

class Player;
class SupportSpot;

namespace infield {

// Offering a pass to the team-mate on the ball from a support spot near it.
class SupportAttackerMainState : public BHState {
public:
    void AddStates() override {
        AddState<SteerToSupportSpot>();
        AddState<WaitAtSupportSpot>();
        SetInitialState<SteerToSupportSpot>();
    }

    // The team-mate with the ball; set by whoever sends the player here.
    Player* ControllingPlayer = nullptr;
    // The spot to occupy, set likewise.
    ::SupportSpot* SupportSpot = nullptr;
};

} // namespace infield
