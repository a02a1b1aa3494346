#pragma once
#include "fsm/BState.h"

namespace team {

// Places the thrower on the line and lines the players up.
class PrepareForThrowIn : public BState {};

} // namespace team
