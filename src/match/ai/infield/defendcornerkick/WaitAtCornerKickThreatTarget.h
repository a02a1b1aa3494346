#pragma once
#include "fsm/BState.h"

class Player;

namespace infield {

// Stands by the marked attacker until the corner is taken, and follows him when he moves off.
class WaitAtCornerKickThreatTarget : public BState {
public:
    void Enter() override;
    void ManualExecute() override;
    void Exit() override;

    // The gap beyond the two radii at which a marker counts as still with his man.
    static constexpr float HoldGap = 0.25f;

    // The opponent being marked.
    Player* Threat = nullptr;
};

} // namespace infield
