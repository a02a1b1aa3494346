/*
 * Implements the vector, quaternion and scalar helpers on top of glm. The functions keep no state;
 * SmoothDamp carries its velocity through a reference the caller holds. Angles are converted to
 * radians only around the trigonometric calls, except that the vector RotateTowards takes its step
 * in radians. Many functions test for degenerate input, such as zero-length vectors, before
 * dividing, and return a fixed fallback instead of NaN.
 */
#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/quaternion.hpp>

namespace engine {

namespace Vector3 {
float Magnitude(const Vec3& v) { return std::sqrt(glm::dot(v, v)); }
float SqrMagnitude(const Vec3& v) { return glm::dot(v, v); }
float Distance(const Vec3& a, const Vec3& b) { return Magnitude(a - b); }

Vec3 Normalized(const Vec3& v) {
    const float m = Magnitude(v);
    return m > 1e-5f ? v / m : zero;
}

float Dot(const Vec3& a, const Vec3& b) { return glm::dot(a, b); }
Vec3 Cross(const Vec3& a, const Vec3& b) { return glm::cross(a, b); }
Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistanceDelta) {
    const Vec3 delta = target - current;
    const float dist = Magnitude(delta);
    // The zero test matters when maxDistanceDelta is negative, where the first test fails and the
    // division below would be by zero.
    if (dist <= maxDistanceDelta || dist == 0.0f) return target;
    return current + delta / dist * maxDistanceDelta;
}

Vec3 ClampMagnitude(const Vec3& v, float maxLength) {
    const float sq = SqrMagnitude(v);
    if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
    return v;
}

Vec3 Project(const Vec3& v, const Vec3& onNormal) {
    // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) onto (2,
    // 0, 0) is 6 / 4 = 1.5 times it, or (3, 0, 0).
    const float sq = SqrMagnitude(onNormal);
    if (sq < Mathf::Epsilon) return zero;
    return onNormal * (Dot(v, onNormal) / sq);
}

Vec3 ProjectOnPlane(const Vec3& v, const Vec3& planeNormal) { return v - Project(v, planeNormal); }

// `normal` must have unit length. (1, -1, 0) off (0, 1, 0) has a dot product of -1 and becomes (1,
// 1, 0).
Vec3 Reflect(const Vec3& direction, const Vec3& normal) {
    return direction - 2.0f * Dot(direction, normal) * normal;
}

float Angle(const Vec3& from, const Vec3& to) {
    const float denom = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine just past 1, where acos returns NaN.
    const float c = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(c) * Mathf::Rad2Deg;
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    const float unsignedAngle = Angle(from, to);
    // Forward to right about up gives a cross product along +y, hence +90. Parallel or opposite
    // vectors give 0 here and keep the positive sign.
    const float s = Dot(axis, Cross(from, to));
    return s < 0 ? -unsignedAngle : unsignedAngle;
}

Vec3 RotateTowards(const Vec3& current, const Vec3& target, float maxRadiansDelta, float maxMagnitudeDelta) {
    const float curLen = Magnitude(current);
    const float tgtLen = Magnitude(target);
    // A vector this short has no usable direction, so the move runs in a straight line, limited by
    // the length step alone.
    if (curLen < 1e-6f || tgtLen < 1e-6f) return MoveTowards(current, target, maxMagnitudeDelta);
    const Vec3 curDir = current / curLen;
    const Vec3 tgtDir = target / tgtLen;
    const float angle = std::acos(Mathf::Clamp(Dot(curDir, tgtDir), -1.0f, 1.0f));
    Vec3 dir = tgtDir;
    if (angle > maxRadiansDelta && angle > 1e-6f) {
        Vec3 axis = Cross(curDir, tgtDir);
        if (SqrMagnitude(axis) < 1e-12f) axis = std::abs(curDir.y) < 0.99f ? up : right;
        dir = glm::angleAxis(maxRadiansDelta, glm::normalize(axis)) * curDir;
    }
    return dir * Mathf::MoveTowards(curLen, tgtLen, maxMagnitudeDelta);
}
} // namespace Vector3

namespace Quaternion {
Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Vector3::Normalized(forward);
    if (z == Vector3::zero) return identity;
    Vec3 x = glm::cross(up, z);
    if (Vector3::SqrMagnitude(x) < 1e-10f) {
        // Forward parallel to up: pick any right-hand side that is perpendicular.
        x = glm::cross(std::abs(z.y) < 0.99f ? Vector3::up : Vector3::forward, z);
    }
    x = glm::normalize(x);
    // x = up × z and y = z × x make a right-handed basis, whose columns are where the rotation
    // sends the three axes.
    const Vec3 y = glm::cross(z, x);
    glm::mat3 basis(x, y, z);
    return glm::normalize(glm::quat_cast(basis));
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    return glm::angleAxis(degrees * Mathf::Deg2Rad, Vector3::Normalized(axis));
}

Quat Euler(float x, float y, float z) {
    return AngleAxis(y, Vector3::up) * AngleAxis(x, Vector3::right) * AngleAxis(z, Vector3::forward);
}
Quat Euler(const Vec3& d) { return Euler(d.x, d.y, d.z); }

Vec3 EulerAngles(const Quat& q) {
    // Inverse of Euler(): R = Ry * Rx * Rz.
    const glm::mat3 m = glm::mat3_cast(q);
    // m[col][row]
    const float sx = Mathf::Clamp(-m[2][1], -1.0f, 1.0f);
    // asin confines pitch to -90..90 before wrapping, so other angles come back as an equivalent
    // triple: Euler(120, 0, 0) reads as about (60, 180, 180).
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With pitch at ±90, yaw and roll turn about the same axis and cannot be told apart, so
        // the whole turn goes to yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    // A hair below zero rounds up to 360 in float; fold it back so every angle stays in [0, 360).
    auto wrap = [](float rad) {
        const float degrees = Mathf::Repeat(rad * Mathf::Rad2Deg, 360.0f);
        return degrees >= 360.0f ? 0.0f : degrees;
    };
    return {wrap(x), wrap(y), wrap(z)};
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 f = Vector3::Normalized(from), t = Vector3::Normalized(to);
    if (f == Vector3::zero || t == Vector3::zero) return identity;
    const float d = glm::dot(f, t);
    if (d < -0.99999f) {
        // For opposite vectors, a half turn about any perpendicular axis works. Crossing with
        // right gives almost nothing when f lies along it, so up takes over.
        Vec3 axis = glm::cross(Vector3::right, f);
        if (Vector3::SqrMagnitude(axis) < 1e-6f) axis = glm::cross(Vector3::up, f);
        return glm::angleAxis(Mathf::PI, glm::normalize(axis));
    }
    return glm::rotation(f, t);
}

Quat Slerp(const Quat& a, const Quat& b, float t) { return glm::slerp(a, b, Mathf::Clamp01(t)); }
Quat Lerp(const Quat& a, const Quat& b, float t) {
    float k = Mathf::Clamp01(t);
    // q and -q are the same rotation; flipping b when the dot product is negative blends along the
    // shorter way.
    Quat bb = glm::dot(a, b) < 0 ? -b : b;
    return glm::normalize(Quat(a.w + (bb.w - a.w) * k, a.x + (bb.x - a.x) * k, a.y + (bb.y - a.y) * k,
                               a.z + (bb.z - a.z) * k));
}

float Angle(const Quat& a, const Quat& b) {
    // The dot product is the cosine of half the angle, hence the doubling: 0.7071 gives 45, then
    // 90 degrees. Angles below roughly 0.16 degrees come out as exactly 0, which RotateTowards
    // tests before dividing.
    const float d = std::min(std::abs(glm::dot(a, b)), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return glm::slerp(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Quat Inverse(const Quat& q) { return glm::inverse(q); }
} // namespace Quaternion

namespace Mathf {
float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// Also works for a descending range: InverseLerp(10, 0, 2.5) is -7.5 / -10 = 0.75.
float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}
float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
bool Approximately(float a, float b) {
    // The tolerance is a millionth of the larger magnitude. The small floor lets two zeros match,
    // since the comparison is strict.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), Epsilon * 8.0f);
}
// floor wraps negatives upwards: Repeat(-30, 360) is 330. Rounding can yield `length` itself, so
// callers needing a half-open range must fold it.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
float DeltaAngle(float current, float target) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20. Exactly 180 stays
    // positive.
    float d = Repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates e^-x without calling exp: x = 0.2 gives 0.819.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the distance to maxSpeed * smoothTime caps the speed; the working target moves
    // closer to match.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True once the step has passed the real target, whichever side it started on; the result then
    // lands on it instead of overshooting.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = (output - originalTo) / deltaTime;
    }
    return output;
}
} // namespace Mathf

} // namespace engine
