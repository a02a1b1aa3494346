/*
 * Puts sine on x and cosine on z, so 90 degrees points along +x.
 */
#include "scenes/PitchMarkings.h"

#include <cmath>

engine::Vec3 PitchMarkings::PointOnCircle(const Circle& circle, float degrees) {
    const float radians = degrees * engine::Mathf::Deg2Rad;
    return circle.centre + engine::Vec3{std::sin(radians), 0.0f, std::cos(radians)} * circle.radius;
}
