/*
 * Ties a collider to the physics world: enabling adds it, disabling or destroying removes it, and
 * the destructor removes one that is still registered. Setters store the value first and then call
 * ShapeChanged, which refreshes the world only while the handle is nonzero.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace engine {

Collider::~Collider() {
    // Scenes torn down without hooks (at exit) still must not leave Bullet pointing at us.
    if (_handle != 0) PhysicsWorld::Instance().RemoveCollider(*this);
}

void Collider::SetIsTrigger(bool value) {
    if (_isTrigger == value) return;
    _isTrigger = value;
    ShapeChanged();
}

void Collider::SetCenter(const Vec3& value) {
    if (_center == value) return;
    _center = value;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    // The walk starts at the collider's own object, so the nearest registered body wins over one
    // further up.
    for (const Transform* t = &transform(); t; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            auto* body = dynamic_cast<Rigidbody*>(component.get());
            if (body && !body->destroyPending() && body->registered()) return body;
        }
    }
    return nullptr;
}

void Collider::ShapeChanged() {
    if (_handle != 0) PhysicsWorld::Instance().RefreshCollider(*this);
}

void Collider::OnEnable() { PhysicsWorld::Instance().AddCollider(*this); }
void Collider::OnDisable() { PhysicsWorld::Instance().RemoveCollider(*this); }
void Collider::OnDestroy() { PhysicsWorld::Instance().RemoveCollider(*this); }

} // namespace engine
