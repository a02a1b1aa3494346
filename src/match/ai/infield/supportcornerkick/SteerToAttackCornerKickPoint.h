#pragma once
#include "match/ai/infield/positioning/CornerKickRun.h"

namespace infield {

// Runs to that point.
class SteerToAttackCornerKickPoint : public CornerKickRun {
public:
    SteerToAttackCornerKickPoint() : CornerKickRun(true) {}

protected:
    void ChangeToWait() override;
};

} // namespace infield
