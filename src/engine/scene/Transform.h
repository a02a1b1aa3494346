#pragma once
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// Position, rotation and scale in a parent's frame, with ordered children. World values are computed
// through the parent chain when first read after a change, and kept until this transform or one of its
// parents moves, turns, scales or is reparented.
class Transform final : public Component {
public:
    Transform* parent() const { return _parent; }
    // Reparents; with worldPositionStays the world pose is kept, otherwise the local pose is.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const { return _children.at(static_cast<std::size_t>(index)); }
    const std::vector<Transform*>& children() const { return _children; }
    // Child by name, or a path of names separated by '/'; null when absent.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // The top of this transform's hierarchy (kept until a parent changes).
    Transform* root() const;
    bool IsChildOf(const Transform* other) const;

    const Vec3& localPosition() const { return _localPosition; }
    void SetLocalPosition(const Vec3& p) {
        _localPosition = p;
        PoseChanged();
    }
    const Quat& localRotation() const { return _localRotation; }
    void SetLocalRotation(const Quat& q) {
        _localRotation = q;
        PoseChanged();
    }
    const Vec3& localScale() const { return _localScale; }
    void SetLocalScale(const Vec3& s) {
        _localScale = s;
        PoseChanged();
    }
    Vec3 localEulerAngles() const { return Quaternion::EulerAngles(_localRotation); }
    void SetLocalEulerAngles(const Vec3& e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vec3 position() const;
    void SetPosition(const Vec3& p);
    Quat rotation() const;
    void SetRotation(const Quat& q);
    // Changes whenever the world pose may have changed (this transform's or a parent's local pose was
    // written, or the parent changed), so a reader can tell at once that nothing moved.
    unsigned long poseVersion() const { return _poseVersion; }
    Vec3 eulerAngles() const { return Quaternion::EulerAngles(rotation()); }
    void SetEulerAngles(const Vec3& e) { SetRotation(Quaternion::Euler(e)); }
    Vec3 lossyScale() const;

    Vec3 forward() const { return rotation() * Vector3::forward; }
    Vec3 right() const { return rotation() * Vector3::right; }
    Vec3 up() const { return rotation() * Vector3::up; }
    void SetForward(const Vec3& f) { SetRotation(Quaternion::LookRotation(f)); }

    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const;
    Vec3 TransformPoint(const Vec3& localPoint) const;
    Vec3 InverseTransformPoint(const Vec3& worldPoint) const;
    Vec3 TransformDirection(const Vec3& localDirection) const;
    Vec3 InverseTransformDirection(const Vec3& worldDirection) const;
    Vec3 TransformVector(const Vec3& localVector) const;
    Vec3 InverseTransformVector(const Vec3& worldVector) const;

    void Translate(const Vec3& delta, bool worldSpace = false);
    void Rotate(const Vec3& eulerDegrees, bool worldSpace = false);
    void LookAt(const Vec3& worldPoint, const Vec3& worldUp = Vector3::up);
    void LookAt(const Transform& target, const Vec3& worldUp = Vector3::up) { LookAt(target.position(), worldUp); }

private:
    friend class GameObject;
    friend class Scene;
    friend class Runtime;
    void DetachFromParent();
    // Forgets the kept world values of this transform and all below it.
    void PoseChanged();
    // Forgets the kept root of this transform and all below it.
    void ParentChanged();

    enum CachedValue : unsigned char { kWorldPosition = 1, kWorldRotation = 2, kWorldScale = 4, kWorldMatrix = 8 };

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vec3 _localPosition{0, 0, 0};
    Quat _localRotation{1, 0, 0, 0};
    Vec3 _localScale{1, 1, 1};
    mutable Vec3 _worldPosition{0, 0, 0};
    mutable Quat _worldRotation{1, 0, 0, 0};
    mutable Vec3 _worldScale{1, 1, 1};
    mutable Mat4 _worldMatrix{1.0f};
    mutable unsigned char _cached = 0;
    mutable Transform* _root = nullptr; // null until asked for after a parent change
    unsigned long _poseVersion = 0;
};

} // namespace engine
