#pragma once
#include "fsm/BState.h"

namespace infield {

// With nobody to mark, picks a free point of the defend region.
class FindRandomPointToDefendCornerKick : public BState {};

} // namespace infield
