#pragma once
#include "match/ai/infield/positioning/PositioningHold.h"

namespace infield {

// Stands at the support spot, facing the ball, until it moves.
class WaitAtSupportSpot : public PositioningHold {
protected:
    void ChangeToRun() override;
};

} // namespace infield
