/*
 * Keeps the parent and child links of the hierarchy and converts poses between local and world
 * space. The local position, rotation and scale are what is stored; world values are worked out by
 * recursing up through the parents and then kept, each under its own bit in _cached. Changing a
 * local value or a link must be followed by PoseChanged, which clears those bits down the whole
 * subtree, and a changed link by ParentChanged too, or readers would get stale results.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/GameObject.h"

namespace engine {

void Transform::DetachFromParent() {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    _parent = nullptr;
    ParentChanged();
    PoseChanged();
}

// Walks the whole subtree because descendants keep the same root pointer, which a changed link
// higher up makes wrong for them as well.
void Transform::ParentChanged() {
    _root = nullptr;
    for (Transform* child : _children) child->ParentChanged();
}

// Goes on down even where nothing is kept, since the version of each descendant must still rise
// for readers that compare it.
void Transform::PoseChanged() {
    _cached = 0;
    ++_poseVersion;
    for (Transform* child : _children) child->PoseChanged();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == _parent || newParent == this) return;
    // IsChildOf also climbs from the new parent itself, so a parent anywhere below this transform
    // is refused.
    if (newParent && newParent->IsChildOf(this)) return; // would make a cycle
    // The world pose has to be read before detaching, which drops the kept values and the parent
    // they depend on.
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    const Vec3 worldScale = lossyScale();
    DetachFromParent();
    _parent = newParent;
    if (_parent) _parent->_children.push_back(this);
    ParentChanged();
    PoseChanged();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vec3 parentScale = _parent ? _parent->lossyScale() : Vector3::one;
        // Scale has no world setter, so the local one is found by division: a world scale of 2
        // under a parent of 4 becomes 0.5. The direct write then needs its own PoseChanged.
        _localScale = worldScale / parentScale;
        PoseChanged();
    }
    gameObject().RefreshHierarchyFlags();
    gameObject().PropagateActivation(gameObject().activeInHierarchy());
    if (_parent) GameObject::AdoptIntoScene(gameObject(), _parent->gameObject().scene());
}

// Matches one name per level: "a/b" looks for a child "a", then for "b" under it. If that branch
// fails, the search moves on to the next sibling also named "a".
Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : _children) {
        if (child->gameObject().name != head) continue;
        if (slash == std::string_view::npos) return child;
        if (Transform* deeper = child->Find(path.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!_parent) return 0;
    const auto& s = _parent->_children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetAsLastSibling() {
    if (!_parent) return;
    auto& s = _parent->_children;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    s.push_back(this);
}

void Transform::SetAsFirstSibling() {
    if (!_parent) return;
    auto& s = _parent->_children;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    s.insert(s.begin(), this);
}

Transform* Transform::root() const {
    if (!_root) _root = _parent ? _parent->root() : const_cast<Transform*>(this);
    return _root;
}

// Starts at this transform, so it counts as a child of itself; a null argument gives false.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == other) return true;
    return false;
}

// The kept world values are computed exactly as the chain computes them, so a kept value and a fresh
// one are the same to the last bit.
Vec3 Transform::position() const {
    if (!(_cached & kWorldPosition)) {
        _worldPosition = _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
        _cached |= kWorldPosition;
    }
    return _worldPosition;
}

void Transform::SetPosition(const Vec3& p) {
    _localPosition = _parent ? _parent->InverseTransformPoint(p) : p;
    PoseChanged();
}

Quat Transform::rotation() const {
    if (!(_cached & kWorldRotation)) {
        _worldRotation = _parent ? _parent->rotation() * _localRotation : _localRotation;
        _cached |= kWorldRotation;
    }
    return _worldRotation;
}

void Transform::SetRotation(const Quat& q) {
    // Takes the parent's rotation off the left, the reverse of how rotation() combines them, and
    // normalizes so that rounding does not build up.
    _localRotation = _parent ? glm::normalize(glm::inverse(_parent->rotation()) * q) : q;
    PoseChanged();
}

Vec3 Transform::lossyScale() const {
    if (!(_cached & kWorldScale)) {
        // Multiplies axis by axis and ignores rotation, so under a turned, unevenly scaled parent
        // it only approximates the true world scale.
        _worldScale = _parent ? _parent->lossyScale() * _localScale : _localScale;
        _cached |= kWorldScale;
    }
    return _worldScale;
}

Mat4 Transform::localToWorldMatrix() const {
    if (!(_cached & kWorldMatrix)) {
        // Applied right to left: scale, then rotation, then translation, the same order as
        // TransformPoint.
        const Mat4 local = glm::translate(Mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                           glm::scale(Mat4(1.0f), _localScale);
        _worldMatrix = _parent ? _parent->localToWorldMatrix() * local : local;
        _cached |= kWorldMatrix;
    }
    return _worldMatrix;
}

Mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vec3 Transform::TransformPoint(const Vec3& p) const {
    // With local position (5,0,0), scale (2,1,1) and no rotation, the point (1,0,0) becomes
    // (7,0,0) in the parent's frame.
    const Vec3 inParent = _localPosition + _localRotation * (_localScale * p);
    return _parent ? _parent->TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(const Vec3& p) const {
    // The outermost parent is undone first, then this transform's own steps in reverse: (7,0,0)
    // less (5,0,0), divided by (2,1,1), is (1,0,0) again.
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(p) : p;
    return (glm::inverse(_localRotation) * (inParent - _localPosition)) / _localScale;
}

Vec3 Transform::TransformDirection(const Vec3& d) const { return rotation() * d; }
Vec3 Transform::InverseTransformDirection(const Vec3& d) const { return glm::inverse(rotation()) * d; }

Vec3 Transform::TransformVector(const Vec3& v) const {
    const Vec3 inParent = _localRotation * (_localScale * v);
    return _parent ? _parent->TransformVector(inParent) : inParent;
}

Vec3 Transform::InverseTransformVector(const Vec3& v) const {
    const Vec3 inParent = _parent ? _parent->InverseTransformVector(v) : v;
    return (glm::inverse(_localRotation) * inParent) / _localScale;
}

void Transform::Translate(const Vec3& delta, bool worldSpace) {
    // A local delta is only rotated, not scaled, so the distance moved is the same whatever the
    // object's scale.
    SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const Vec3& eulerDegrees, bool worldSpace) {
    const Quat q = Quaternion::Euler(eulerDegrees);
    // Multiplying on the left turns about the world axes, on the right about the object's own.
    if (worldSpace) SetRotation(q * rotation());
    else SetLocalRotation(_localRotation * q);
}

void Transform::LookAt(const Vec3& worldPoint, const Vec3& worldUp) {
    const Vec3 dir = worldPoint - position();
    // The squared length is compared, so points nearer than 1e-6 give no direction and leave the
    // rotation alone.
    if (Vector3::SqrMagnitude(dir) < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

} // namespace engine
