/*
 * Creates scene objects and their box colliders in the local frame of a parent or owner. Child
 * does the placing, and Point wraps it for callers that need just the transform. AddBox is the
 * shared path behind the solid and trigger variants, which differ in the trigger flag and the
 * material.
 */
#include "scenes/SceneBuildTools.h"

#include "engine/physics/BoxCollider.h"

namespace scenebuild {

engine::GameObject* Child(const std::string& name, engine::Transform* parent, const engine::Vec3& localPosition,
                          float localYawDegrees, int layer) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform().SetLocalPosition(localPosition);
    object->transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, localYawDegrees, 0.0f));
    object->layer = layer;
    return object;
}

engine::Transform* Point(const std::string& name, engine::Transform* parent, const engine::Vec3& localPosition) {
    return &Child(name, parent, localPosition)->transform();
}

namespace {
engine::BoxCollider* AddBox(engine::GameObject& object, const Extent& extent, bool trigger) {
    auto* box = object.AddComponent<engine::BoxCollider>();
    // Corners at -2 and 4 on one axis give size 6 and centre 1; a min above max would give a
    // negative size.
    box->SetSize(extent.Size());
    box->SetCenter(extent.Centre());
    box->SetIsTrigger(trigger);
    return box;
}
} // namespace

engine::BoxCollider* AddSolidBox(engine::GameObject& object, const Extent& extent,
                                 const engine::PhysicMaterial& material) {
    engine::BoxCollider* box = AddBox(object, extent, false);
    box->SetMaterial(material);
    return box;
}

engine::BoxCollider* AddTriggerBox(engine::GameObject& object, const Extent& extent) {
    return AddBox(object, extent, true);
}

engine::PhysicMaterial Surface(float bounciness, float friction, engine::PhysicMaterialCombine bounceCombine,
                               engine::PhysicMaterialCombine frictionCombine) {
    engine::PhysicMaterial material;
    material.bounciness = bounciness;
    // One friction value serves both moving and resting contact.
    material.dynamicFriction = friction;
    material.staticFriction = friction;
    material.bounceCombine = bounceCombine;
    material.frictionCombine = frictionCombine;
    return material;
}

} // namespace scenebuild
