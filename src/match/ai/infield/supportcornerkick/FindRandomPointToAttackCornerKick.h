#pragma once
#include "fsm/BState.h"

namespace infield {

// Picks a free point of the support region.
class FindRandomPointToAttackCornerKick : public BState {};

} // namespace infield
