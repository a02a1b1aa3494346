#pragma once

// A closed interval of floats, such as the time window in which a controlled ball is passed.
struct Range {
    float Min = 0.0f;
    float Max = 0.0f;

    constexpr Range() = default;
    constexpr Range(float min, float max) : Min(min), Max(max) {}
};
