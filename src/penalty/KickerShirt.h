#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace penalty {

// The kicker's shirt as drawn: the name of the generated kicker texture it wears ("BlueKit7": the
// blue shirt with the number 7).
class KickerShirt : public engine::Component {
public:
    std::string mainTexture;
};

} // namespace penalty
