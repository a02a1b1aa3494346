#pragma once
#include "fsm/BState.h"

namespace infield {

// Runs to the support spot.
class SteerToSupportSpot : public BState {};

} // namespace infield
