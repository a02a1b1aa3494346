#pragma once
#include "fsm/BState.h"

namespace team {

// Stops everybody and picks the attacking or the defending line-up.
class PrepareForCounterKick : public BState {};

} // namespace team
