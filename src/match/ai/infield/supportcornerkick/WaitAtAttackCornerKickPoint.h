#pragma once
#include "match/ai/infield/positioning/CornerKickWait.h"

namespace infield {

// Waits there a moment, then picks again: attackers keep moving about the box until the corner comes.
class WaitAtAttackCornerKickPoint : public CornerKickWait {
protected:
    void ChangeToChoose() override;
};

} // namespace infield
