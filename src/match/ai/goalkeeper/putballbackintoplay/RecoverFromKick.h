#pragma once
#include "fsm/BState.h"

namespace goalkeeper::putballbackintoplay {

// The pause after the release before the keeper goes back to idling.
class RecoverFromKick : public BState {};

} // namespace goalkeeper::putballbackintoplay
