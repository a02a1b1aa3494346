#pragma once
#include "match/ai/infield/positioning/CornerKickWait.h"

namespace infield {

// Stands at its defend point a moment, then looks again.
class WaitAtDefendCornerKickPoint : public CornerKickWait {
protected:
    void ChangeToChoose() override;
};

} // namespace infield
