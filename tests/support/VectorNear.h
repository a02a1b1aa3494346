#pragma once
#include <gtest/gtest.h>

#include "engine/math/Math.h"

namespace scenetest {

// Whether two points are within `tolerance` of each other; the failure shows both.
inline ::testing::AssertionResult Near(const engine::Vec3& actual, const engine::Vec3& expected,
                                       float tolerance = 1e-4f) {
    if (engine::Vector3::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

} // namespace scenetest
