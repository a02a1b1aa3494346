#pragma once
#include "fsm/BState.h"

namespace infield {

// Runs to the point the pass is aimed at.
class SteerToReceiveTarget : public BState {};

} // namespace infield
