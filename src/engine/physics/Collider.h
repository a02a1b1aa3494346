#pragma once
#include <cstdint>
#include <memory>

#include "engine/math/Math.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/scene/Component.h"

class btCollisionShape;

namespace engine {

class Rigidbody;

// A shape on an object that the physics world knows while the component is enabled on an active
// object. A solid collider on an object with a Rigidbody (on it or a parent) is part of that body;
// without one it is static and follows its transform when game code moves it. A trigger stops
// nothing and reports what enters and leaves it (OnTriggerEnter / OnTriggerExit on the components of
// both objects).
class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool value);
    // Offset of the shape in the object's own frame.
    const Vec3& center() const { return _center; }
    void SetCenter(const Vec3& value);
    const PhysicMaterial& material() const { return _material; }
    void SetMaterial(const PhysicMaterial& value) { _material = value; } // read at every new contact

    // The body this collider moves with, when the object or a parent has an enabled one.
    Rigidbody* attachedRigidbody() const;
    // The point of the shape nearest to `position` (the position itself when inside), in world space.
    virtual Vec3 ClosestPoint(const Vec3& position) const = 0;

    // True while the physics world has the collider.
    bool registered() const { return _handle != 0; }
    std::uint32_t physicsHandle() const { return _handle; }

    // The Bullet shape at the given world scale, centred on the object (the center offset is applied by
    // the world). A character controller returns its capsule.
    virtual std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) const = 0;
    virtual bool IsController() const { return false; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Subclasses call this after changing a size, so the world rebuilds the shape.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    std::uint32_t _handle = 0;
    bool _isTrigger = false;
    Vec3 _center{0, 0, 0};
    PhysicMaterial _material{};
};

} // namespace engine
