#pragma once
#include "fsm/BHState.h"
#include "match/ai/infield/defendcornerkick/FindCornerKickThreat.h"
#include "match/ai/infield/defendcornerkick/FindRandomPointToDefendCornerKick.h"
#include "match/ai/infield/defendcornerkick/PickOutCornerKickThreat.h"
#include "match/ai/infield/defendcornerkick/SteerToDefendCornerKickPoint.h"
#include "match/ai/infield/defendcornerkick/WaitAtCornerKickThreatTarget.h"
#include "match/ai/infield/defendcornerkick/WaitAtDefendCornerKickPoint.h"

namespace infield {

// Defending a corner: either mark an attacker in the box or guard a point of it.
class DefendCornerKickMainState : public BHState {
public:
    void AddStates() override {
        AddState<FindCornerKickThreat>();
        AddState<FindRandomPointToDefendCornerKick>();
        AddState<PickOutCornerKickThreat>();
        AddState<SteerToDefendCornerKickPoint>();
        AddState<WaitAtCornerKickThreatTarget>();
        AddState<WaitAtDefendCornerKickPoint>();
        SetInitialState<FindCornerKickThreat>();
    }

    void Enter() override;
    void Exit() override;

private:
    void HandleBecameTheClosestPlayerToBall();
    void HandleInstructedToGoToHome();
    void HandleInstructedToWait();
    // The attacker this defender claimed at the corner is free to be marked again in open play.
    void ReleaseCornerKickThreat();
};

} // namespace infield
