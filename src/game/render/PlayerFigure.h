#pragma once
#include <array>
#include <cstddef>

#include "engine/animation/HumanoidPose.h"
#include "engine/math/Math.h"

// What a footballer is drawn from: the joints of the posed rig (world positions) turned into rounded
// limbs, joints, a torso and a head with hair. Each piece names the part of the body it covers, so
// the kit colours go on the right pieces. The sizes give a 1.8 m figure of human proportions on the
// rig's 1.8 m skeleton. Fixed-size arrays: building a figure allocates nothing.
class PlayerFigure {
public:
    enum class Part { Skin, Hair, Shirt, Shorts, Socks, Boots, Hands };

    // A limb piece: a cylinder from a to b (the joints at its ends are drawn as spheres).
    struct Limb {
        engine::Vec3 a{0, 0, 0}, b{0, 0, 0};
        float radius = 0.0f;
        Part part = Part::Skin;
    };
    struct Joint {
        engine::Vec3 centre{0, 0, 0};
        float radius = 0.0f;
        Part part = Part::Skin;
    };
    // An oriented ellipsoid: the unit sphere through this matrix (chest, waist, hips, hair).
    struct Shell {
        engine::Mat4 model{1.0f};
        Part part = Part::Skin;
    };

    static constexpr std::size_t kLimbCount = 15;
    static constexpr std::size_t kJointCount = 13;
    static constexpr std::size_t kShellCount = 4;

    std::array<Limb, kLimbCount> limbs{};
    std::array<Joint, kJointCount> joints{};
    std::array<Shell, kShellCount> shells{};

    // Lays the figure over the rig's joints; headForward is where the face looks.
    void Build(const engine::BonePositions& bones, const engine::Vec3& headForward);

    // The highest point of the figure (the top of the head).
    float TopHeight() const { return _top; }

private:
    float _top = 0.0f;
};
