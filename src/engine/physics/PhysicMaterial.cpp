/*
 * Reduces the surface values of two touching colliders to one friction and one bounciness, each
 * merged under its own pair of modes; swapping the two materials gives the same result.
 */
#include "engine/physics/PhysicMaterial.h"

#include <algorithm>

namespace engine {

float PhysicMaterial::Combine(float a, float b, PhysicMaterialCombine modeA, PhysicMaterialCombine modeB) {
    // The enum's numeric order is the priority, so frictions 0.6 and 0.2 under Average and Minimum
    // give 0.2.
    switch (std::max(modeA, modeB)) {
    case PhysicMaterialCombine::Average: return 0.5f * (a + b);
    case PhysicMaterialCombine::Minimum: return std::min(a, b);
    case PhysicMaterialCombine::Multiply: return a * b;
    case PhysicMaterialCombine::Maximum: return std::max(a, b);
    }
    return 0.5f * (a + b);
}

float PhysicMaterial::CombineFriction(const PhysicMaterial& a, const PhysicMaterial& b) {
    return std::max(0.0f, Combine(a.dynamicFriction, b.dynamicFriction, a.frictionCombine, b.frictionCombine));
}

float PhysicMaterial::CombineBounciness(const PhysicMaterial& a, const PhysicMaterial& b) {
    return std::clamp(Combine(a.bounciness, b.bounciness, a.bounceCombine, b.bounceCombine), 0.0f, 1.0f);
}

} // namespace engine
