#pragma once
#include "engine/ui/Widget.h"

namespace engine::ui {

// A filled, rounded rectangle in its style's colours: card backgrounds, bars, the backdrop.
class Panel : public Widget {};

} // namespace engine::ui
