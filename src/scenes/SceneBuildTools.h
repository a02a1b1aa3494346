#pragma once
// Small helpers the scene builders share: objects placed in their parent's frame, and colliders given
// by their extent rather than by centre and size.
#include <string>

#include "engine/math/Math.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
class BoxCollider;
}

namespace scenebuild {

// A box in its object's frame by two opposite corners.
struct Extent {
    engine::Vec3 min{0, 0, 0};
    engine::Vec3 max{0, 0, 0};

    engine::Vec3 Centre() const { return (min + max) * 0.5f; }
    engine::Vec3 Size() const { return max - min; }
};

// An object under `parent` (a root object when null) at a local position and yaw, on a layer.
engine::GameObject* Child(const std::string& name, engine::Transform* parent,
                          const engine::Vec3& localPosition = {0, 0, 0}, float localYawDegrees = 0.0f,
                          int layer = 0);
engine::Transform* Point(const std::string& name, engine::Transform* parent, const engine::Vec3& localPosition);

// A solid box on `object` covering `extent` of its frame.
engine::BoxCollider* AddSolidBox(engine::GameObject& object, const Extent& extent,
                                 const engine::PhysicMaterial& material);
// A trigger volume on `object` covering `extent` of its frame.
engine::BoxCollider* AddTriggerBox(engine::GameObject& object, const Extent& extent);

// Surfaces.
engine::PhysicMaterial Surface(float bounciness, float friction,
                               engine::PhysicMaterialCombine bounceCombine = engine::PhysicMaterialCombine::Average,
                               engine::PhysicMaterialCombine frictionCombine = engine::PhysicMaterialCombine::Average);

} // namespace scenebuild
