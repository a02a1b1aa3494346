#pragma once
#include "match/ai/infield/positioning/CornerKickRun.h"

namespace infield {

// Runs to its defend point.
class SteerToDefendCornerKickPoint : public CornerKickRun {
public:
    SteerToDefendCornerKickPoint() : CornerKickRun(false) {}

protected:
    void ChangeToWait() override;
};

} // namespace infield
