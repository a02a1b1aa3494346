#pragma once
#include "engine/input/RawInputState.h"

namespace engine {

// A device feeding the input system. Sample is called once per frame, before the game sees input:
// the source adds what its devices hold now into `state` (keys and buttons held, analogue values,
// fingers). A press that was let go again before the sample must still show as held in this one
// sample, so no tap is lost between two frames.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void Sample(RawInputState& state) = 0;
};

} // namespace engine
