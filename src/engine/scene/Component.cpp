/*
 * Forwards a component's queries to its GameObject and its coroutines to Runtime, and pairs
 * OnEnable with OnDisable through _enabledCalled.
 */
#include "engine/scene/Component.h"

#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"

namespace engine {

Component::~Component() = default;

// _gameObject is set only after construction, so a component's constructor must not use these
// accessors.
Transform& Component::transform() const { return _gameObject->transform(); }
const std::string& Component::name() const { return _gameObject->name; }
const std::string& Component::tag() const { return _gameObject->tag; }
bool Component::CompareTag(const std::string& t) const { return _gameObject->tag == t; }

bool Component::isActiveAndEnabled() const { return _enabled && _gameObject->activeInHierarchy(); }

void Component::SetEnabled(bool value) {
    if (_enabled == value) return;
    _enabled = value;
    // Before Awake, or on an inactive object, only the flag changes; GameObject::WakeComponent
    // reads it later.
    if (!_awoken || !_gameObject->activeInHierarchy()) return;
    if (value && !_started && !_gameObject->destroyPending()) Runtime::NoteSceneStructureChanged(); // may start now
    if (value && !_enabledCalled) {
        // Set before the hook runs, so a SetEnabled(false) inside OnEnable still leads to
        // OnDisable.
        _enabledCalled = true;
        Runtime::Guard(*this, "OnEnable", [&] { OnEnable(); });
    } else if (!value && _enabledCalled) {
        _enabledCalled = false;
        Runtime::Guard(*this, "OnDisable", [&] { OnDisable(); });
    }
}

void Component::FixedUpdate() { HookAbsent(kFixedUpdateHook); }
void Component::Update() { HookAbsent(kUpdateHook); }
void Component::LateUpdate() { HookAbsent(kLateUpdateHook); }

void Component::HookAbsent(Hook hook) {
    if (!(_hooks & hook)) return;
    // Clearing kUpdateHook (2) from kAllHooks (7) leaves 5, the other two hooks.
    _hooks = static_cast<unsigned char>(_hooks & ~hook);
    Runtime::NoteHookAbsent(*this, hook);
}

CoroutineId Component::StartCoroutine(Routine routine) { return Runtime::StartCoroutine(*this, std::move(routine)); }
void Component::StopCoroutine(CoroutineId id) { Runtime::StopCoroutine(id); }
void Component::StopAllCoroutines() { Runtime::StopAllCoroutines(*this); }

} // namespace engine
