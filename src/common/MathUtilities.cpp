/*
 * Finds where the two tangents from an outside point touch a circle, using only a square root.
 */
#include "common/MathUtilities.h"

#include <cmath>

bool MathUtilities::GetTangentPoints(const engine::Vec3& center, float radius, const engine::Vec3& point,
                                     engine::Vec3& tangentPoint1, engine::Vec3& tangentPoint2) {
    const engine::Vec3 offset = point - center;
    const float distanceSquared = offset.x * offset.x + offset.y * offset.y + offset.z * offset.z;
    const float radiusSquared = radius * radius;
    // Also keeps the root real and the division below off zero.
    if (distanceSquared <= radiusSquared) return false;

    const float dx = offset.x;
    const float dz = offset.z;
    // With radius 3 and an offset of (5, 0, 0), s is 4 and k 0.12, giving offsets (1.8, 2.4) and
    // (1.8, -2.4).
    const float s = std::sqrt(distanceSquared - radiusSquared);
    const float k = radius / distanceSquared;

    tangentPoint1.x = center.x + k * (dx * radius - dz * s);
    tangentPoint1.z = center.z + k * (dz * radius + dx * s);
    tangentPoint2.x = center.x + k * (dx * radius + dz * s);
    tangentPoint2.z = center.z + k * (dz * radius - dx * s);
    return true;
}
