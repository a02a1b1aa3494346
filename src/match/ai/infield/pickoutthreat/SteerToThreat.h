#pragma once
#include "match/ai/infield/positioning/PositioningRun.h"

namespace infield {

// Runs to the marking position between the opponent and the goal.
class SteerToThreat : public PositioningRun {
protected:
    void ChangeToHold() override;
};

} // namespace infield
