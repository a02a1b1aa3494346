#pragma once

namespace engine {

// How two touching surfaces merge a value. When the two colliders ask for different modes, the later
// one in this list wins (Maximum over Multiply over Minimum over Average).
enum class PhysicMaterialCombine { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };

// Surface of a collider: how much it bounces back (0 none, 1 all of the approach speed) and how much it
// grips. The solver uses one friction coefficient per contact, taken from the dynamic friction; the
// static value is kept for code that reads it.
struct PhysicMaterial {
    float bounciness = 0.0f;
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    static float CombineFriction(const PhysicMaterial& a, const PhysicMaterial& b);
    static float CombineBounciness(const PhysicMaterial& a, const PhysicMaterial& b);
    static float Combine(float a, float b, PhysicMaterialCombine modeA, PhysicMaterialCombine modeB);
};

} // namespace engine
