/*
 * Holds a slider's value inside its range: both setters go through Clamp, and NormalizedValue
 * gives the painter its share.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float Slider::Clamp(float v) const {
    // NaN or infinity leaves the value as it was.
    if (!std::isfinite(v)) return _value;
    // std::clamp needs ordered bounds, and the limits may be reversed.
    const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    return std::clamp(v, low, high);
}

void Slider::SetValue(float v) {
    const float clamped = Clamp(v);
    if (clamped == _value) return;
    _value = clamped;
    onValueChanged.Invoke(_value);
}

void Slider::SetValueWithoutNotify(float v) { _value = Clamp(v); }

float Slider::NormalizedValue() const {
    const float range = maxValue - minValue;
    if (range == 0.0f) return 0.0f;
    return std::clamp((_value - minValue) / range, 0.0f, 1.0f);
}

} // namespace engine::ui
