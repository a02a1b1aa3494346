#pragma once
#include "match/ai/infield/positioning/PositioningRun.h"

namespace infield {

// Runs to the support spot.
class SteerToSupportSpot : public PositioningRun {
protected:
    void ChangeToHold() override;
};

} // namespace infield
