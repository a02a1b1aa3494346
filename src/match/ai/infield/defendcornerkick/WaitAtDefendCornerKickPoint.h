#pragma once
#include "fsm/BState.h"

namespace infield {

// Stands at its defend point until the corner is taken.
class WaitAtDefendCornerKickPoint : public BState {};

} // namespace infield
