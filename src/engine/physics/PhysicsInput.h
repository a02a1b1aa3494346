#pragma once
// Checks on values game code hands the physics: a NaN or infinite vector would poison the
// simulation (Bullet removes such a body and never puts it back), so it is refused with a warning.
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/math/Math.h"

namespace engine {

inline bool IsFinite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool IsFinite(const Quat& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// True when `value` may be used; otherwise logs (at most once a second per message) and returns false.
template <typename T>
bool AcceptFinite(const Component& component, const char* operation, const T& value) {
    if (IsFinite(value)) return true;
    Runtime::ReportFailure(component, operation, "ignored a value that is not a finite number");
    return false;
}

} // namespace engine
