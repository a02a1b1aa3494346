#pragma once
#include <string>

#include "engine/ui/Listeners.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A labelled button: a click, a tap or a submit on the focus raises onClick.
class Button : public Widget {
public:
    Listeners<> onClick;
    std::string label;

    Button() { focusable = true; }
    void Press() override { onClick.Invoke(); }
};

} // namespace engine::ui
