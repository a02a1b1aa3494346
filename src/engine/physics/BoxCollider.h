#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box of full edge lengths `size` in the object's frame, scaled with the object.
class BoxCollider final : public Collider {
public:
    const Vec3& size() const { return _size; }
    void SetSize(const Vec3& value);

    Vec3 ClosestPoint(const Vec3& position) const override;
    std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) const override;

private:
    Vec3 _size{1, 1, 1};
};

} // namespace engine
