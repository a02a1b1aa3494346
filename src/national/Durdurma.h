#pragma once
#include "engine/scene/Component.h"

// The pause button's toggle: `dur` freezes running time (scale 1 → 0) and thaws frozen time (0 → 1).
// Any other scale (a slow-motion replay, say) belongs to someone else and is left alone. The change
// stays until another component sets the scale.
class Durdurma : public engine::Component {
public:
    void dur();
};
