#pragma once
#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

// A line of text (or a few, wrapped to its rectangle), vertically centred in its rectangle.
class Text : public Widget {
public:
    std::string text;
    TextSize size = TextSize::Normal;
    TextAlign align = TextAlign::Centre;
};

} // namespace engine::ui
