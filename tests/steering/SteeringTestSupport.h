#pragma once
// A fresh runtime with one empty scene per test, plus the comparisons the steering tests share.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace steeringtest {

inline constexpr float kFrame = 1.0f / 60.0f;

inline std::string Show(const engine::Vec3& v) {
    std::ostringstream out;
    out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return out.str();
}

inline ::testing::AssertionResult VecNear(const engine::Vec3& actual, const engine::Vec3& expected,
                                          float tolerance = 1e-4f) {
    if (std::abs(actual.x - expected.x) <= tolerance && std::abs(actual.y - expected.y) <= tolerance &&
        std::abs(actual.z - expected.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Show(actual) << " is not within " << tolerance << " of "
                                         << Show(expected);
}

// Heading of a rotation's forward on the ground, in degrees; positive turns +z towards +x.
inline float HeadingDegrees(const engine::Quat& rotation) {
    const engine::Vec3 forward = rotation * engine::Vector3::forward;
    return std::atan2(forward.x, forward.z) * engine::Mathf::Rad2Deg;
}

inline engine::Vec3 DirectionAtHeading(float degrees) {
    const float radians = degrees * engine::Mathf::Deg2Rad;
    return {std::sin(radians), 0.0f, std::cos(radians)};
}

// Heading reached by one normalised linear interpolation, with factor `k`, from heading 0 towards
// `targetDegrees` (a turn about the vertical), worked out on the half-angle components directly.
inline float NlerpHeadingDegrees(float targetDegrees, float k) {
    const float half = targetDegrees * 0.5f * engine::Mathf::Deg2Rad;
    const float w = (1.0f - k) + k * std::cos(half);
    const float y = k * std::sin(half);
    return 2.0f * std::atan2(y, w) * engine::Mathf::Rad2Deg;
}

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::SceneManager::CreateScene("Test");
    }
    void TearDown() override { engine::Runtime::Reset(); }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::Runtime::Step(kFrame);
    }
};

} // namespace steeringtest
