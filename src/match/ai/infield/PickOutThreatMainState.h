#pragma once
#include "fsm/BHState.h"
#include "match/ai/infield/pickoutthreat/SteerToThreat.h"
#include "match/ai/infield/pickoutthreat/WaitAtThreatPosition.h"

class Player;

namespace infield {

// Marking an opponent while the other team has the ball; the marked player's own support spot is
// claimed for as long as this lasts, so no team-mate marks the same man.
class PickOutThreatMainState : public BHState {
public:
    void AddStates() override {
        AddState<SteerToThreat>();
        AddState<WaitAtThreatPosition>();
        SetInitialState<SteerToThreat>();
    }

    // The opponent to mark; whoever sends the player here fills it in first.
    Player* Threat = nullptr;
};

} // namespace infield
