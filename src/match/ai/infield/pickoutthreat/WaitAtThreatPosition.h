#pragma once
#include "match/ai/infield/positioning/PositioningHold.h"

namespace infield {

// Holds the marking position until the opponent moves away from it.
class WaitAtThreatPosition : public PositioningHold {
protected:
    void ChangeToRun() override;
};

} // namespace infield
