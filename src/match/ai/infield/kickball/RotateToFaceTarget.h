#pragma once
#include "fsm/BState.h"

namespace infield {

// Turns to face the kick target before the kick.
class RotateToFaceTarget : public BState {};

} // namespace infield
