#pragma once
#include "engine/ui/Listeners.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A horizontal value slider between minValue and maxValue. Dragging the pointer along it sets the
// value from the pointer's position; left and right keys move it by a tenth of its range when it has
// the focus.
class Slider : public Widget {
public:
    Listeners<float> onValueChanged;
    float minValue = 0, maxValue = 1;

    Slider() { focusable = true; }

    float value() const { return _value; }
    // Clamped to the range; raises onValueChanged only when the value changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // The value's share of the range, 0..1 (0 for an empty range).
    float NormalizedValue() const;
    void SetNormalizedValue(float share) { SetValue(minValue + share * (maxValue - minValue)); }
    // One keyboard step: a tenth of the range.
    void Step(int direction) { SetValue(_value + 0.1f * static_cast<float>(direction) * (maxValue - minValue)); }

private:
    float Clamp(float v) const;
    float _value = 0;
};

} // namespace engine::ui
