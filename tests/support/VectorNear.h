#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "engine/math/Math.h"

namespace scenetest {

// A point as "(x, y, z)", for failure messages.
inline std::string Show(const engine::Vec3& v) {
    std::ostringstream out;
    out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return out.str();
}

// Whether two points are within `tolerance` of each other; the failure shows both.
inline ::testing::AssertionResult Near(const engine::Vec3& actual, const engine::Vec3& expected,
                                       float tolerance = 1e-4f) {
    if (engine::Vector3::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Show(actual) << " is not " << Show(expected);
}

// Whether each coordinate of `actual` is within `tolerance` of the same coordinate of `expected` (a
// box around the point rather than a ball); the failure shows both and the tolerance.
inline ::testing::AssertionResult NearOnEveryAxis(const engine::Vec3& actual, const engine::Vec3& expected,
                                                  float tolerance) {
    if (std::abs(actual.x - expected.x) <= tolerance && std::abs(actual.y - expected.y) <= tolerance &&
        std::abs(actual.z - expected.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Show(actual) << " is not within " << tolerance << " of "
                                         << Show(expected);
}

} // namespace scenetest
