#pragma once
#include <string>

#include "engine/math/Math.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A picture from the sprite registry, multiplied by `tint`. `fillAmount` (0..1) shows that share of
// it from the left, for meters. An unknown or empty sprite draws nothing.
class Image : public Widget {
public:
    std::string sprite;
    Color tint{1, 1, 1, 1};
    float fillAmount = 1;
    bool preserveAspect = true;
};

} // namespace engine::ui
