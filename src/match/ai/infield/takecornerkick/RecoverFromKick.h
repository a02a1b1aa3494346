#pragma once
#include "match/ai/infield/kickball/RecoverFromKick.h"

namespace infield::takecornerkick {

// The corner taker's pause after the cross: the ordinary kick recovery, registered in the corner
// machine under a class of its own.
class RecoverFromKick : public infield::RecoverFromKick {};

} // namespace infield::takecornerkick
