#pragma once
#include "fsm/BHState.h"
#include "match/ai/infield/defendcornerkick/FindCornerKickThreat.h"
#include "match/ai/infield/defendcornerkick/FindRandomPointToDefendCornerKick.h"
#include "match/ai/infield/defendcornerkick/PickOutCornerKickThreat.h"
#include "match/ai/infield/defendcornerkick/SteerToDefendCornerKickPoint.h"
#include "match/ai/infield/defendcornerkick/WaitAtCornerKickThreatTarget.h"
#include "match/ai/infield/defendcornerkick/WaitAtDefendCornerKickPoint.h"

namespace infield {

// Defending a corner: either mark an attacker in the box or guard a point of the defend region.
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
};

} // namespace infield
