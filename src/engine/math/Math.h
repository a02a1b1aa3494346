#pragma once
// Vector maths with the game's axis conventions: y is up, +z is forward, +x is right, and a positive
// rotation about +y turns +z towards +x (clockwise seen from above). Angles are in degrees.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

namespace Vector3 {
inline constexpr Vec3 zero{0, 0, 0};
inline constexpr Vec3 one{1, 1, 1};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 down{0, -1, 0};
inline constexpr Vec3 forward{0, 0, 1};
inline constexpr Vec3 back{0, 0, -1};
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 left{-1, 0, 0};

float Magnitude(const Vec3& v);
float SqrMagnitude(const Vec3& v);
float Distance(const Vec3& a, const Vec3& b);
// Unit vector, or zero for a vector too short to normalise.
Vec3 Normalized(const Vec3& v);
float Dot(const Vec3& a, const Vec3& b);
Vec3 Cross(const Vec3& a, const Vec3& b);
Vec3 Lerp(const Vec3& a, const Vec3& b, float t); // t clamped to [0, 1]
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistanceDelta);
Vec3 ClampMagnitude(const Vec3& v, float maxLength);
Vec3 Project(const Vec3& v, const Vec3& onNormal);
Vec3 ProjectOnPlane(const Vec3& v, const Vec3& planeNormal);
Vec3 Reflect(const Vec3& direction, const Vec3& normal);
// Unsigned angle between two directions, in degrees [0, 180].
float Angle(const Vec3& from, const Vec3& to);
// Angle from `from` to `to` about `axis`, positive when the turn is a positive rotation about it.
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);
// Rotates `current` towards `target` by at most maxRadiansDelta and changes its length by at most
// maxMagnitudeDelta.
Vec3 RotateTowards(const Vec3& current, const Vec3& target, float maxRadiansDelta, float maxMagnitudeDelta);
} // namespace Vector3

namespace Quaternion {
inline const Quat identity{1, 0, 0, 0};

// Rotation whose forward (+z) is `forward` and whose up is as close to `up` as possible. A zero
// forward gives the identity.
Quat LookRotation(const Vec3& forward, const Vec3& up = Vector3::up);
// Rotation by z, then x, then y degrees (roll, pitch, yaw).
Quat Euler(float x, float y, float z);
Quat Euler(const Vec3& degrees);
Vec3 EulerAngles(const Quat& q); // each in [0, 360)
Quat AngleAxis(float degrees, const Vec3& axis);
Quat FromToRotation(const Vec3& from, const Vec3& to);
Quat Slerp(const Quat& a, const Quat& b, float t); // t clamped to [0, 1]
Quat Lerp(const Quat& a, const Quat& b, float t);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegreesDelta);
Quat Inverse(const Quat& q);
float Angle(const Quat& a, const Quat& b); // degrees
} // namespace Quaternion

namespace Mathf {
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1.17549435e-38f;
inline constexpr float Infinity = __builtin_huge_valf();

float Clamp(float v, float lo, float hi);
float Clamp01(float v);
int Clamp(int v, int lo, int hi);
float Lerp(float a, float b, float t); // t clamped
float InverseLerp(float a, float b, float v);
float MoveTowards(float current, float target, float maxDelta);
float Sign(float v); // 1 for zero and positive, -1 for negative
bool Approximately(float a, float b);
float Repeat(float t, float length);
float DeltaAngle(float current, float target);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
} // namespace Mathf

} // namespace engine
