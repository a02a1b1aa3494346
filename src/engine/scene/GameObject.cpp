/*
 * Creates scene objects, owns their components and decides when those components wake, enable and
 * disable. Create puts the object in a scene's list and gives it a Transform, Attach adds further
 * components, and SetActive refreshes the cached flags of the subtree before it runs hooks.
 * _awoken and _enabledCalled record which hooks have run, so waking a component again repeats
 * neither Awake nor OnEnable.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string objectName, Transform* parent) {
    // Without a parent or an active scene, SceneForNewObject creates a scene to hold the object.
    Scene& scene = parent ? *parent->gameObject().scene() : SceneManager::SceneForNewObject();
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(objectName)));
    GameObject* object = owned.get();
    object->_scene = &scene;
    scene._objects.push_back(std::move(owned));
    Runtime::NoteSceneStructureChanged();
    auto transform = std::make_unique<Transform>();
    object->_transform = transform.get();
    transform->_gameObject = object;
    // The Transform bypasses Attach, so it is marked awake here, and with no hook bits it stays
    // out of per-frame dispatch.
    transform->_awoken = true;
    transform->_hooks = 0;
    object->_components.push_back(std::move(transform));
    if (parent) object->_transform->SetParent(parent, false);
    return object;
}

void GameObject::RefreshHierarchyFlags() {
    const Transform* parent = _transform->parent();
    const GameObject* parentObject = parent ? &parent->gameObject() : nullptr;
    // Only a change from not live to live can let a waiting component start, so the old state is
    // kept for comparison.
    const bool wasLive = _activeInHierarchy && !_destroyPendingInHierarchy;
    _activeInHierarchy = _activeSelf && (!parentObject || parentObject->_activeInHierarchy);
    _destroyPendingInHierarchy = _destroyPending || (parentObject && parentObject->_destroyPendingInHierarchy);
    if (!wasLive && _activeInHierarchy && !_destroyPendingInHierarchy) NoteIfSomethingMayStart();
    // Children come last because each reads the flags just cached in its parent.
    for (Transform* child : _transform->children()) child->gameObject().RefreshHierarchyFlags();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->_gameObject = this;
    Component& added = *component;
    added._hooks = Runtime::KnownHooks(added);
    _components.push_back(std::move(component));
    Runtime::NoteSceneStructureChanged();
    // During a scene build, waking is left to LoadSceneNow, which does it once the whole scene
    // exists.
    if (!SceneManager::IsBuilding() && activeInHierarchy()) WakeComponent(added);
}

void GameObject::WakeComponent(Component& c) {
    if (c._destroyed) return;
    if (!c._awoken) {
        // Set before the hook, so a nested wake from inside Awake cannot run it twice.
        c._awoken = true;
        if (!c._started && c._enabled) Runtime::NoteSceneStructureChanged(); // may start now
        Runtime::Guard(c, "Awake", [&] { c.Awake(); });
    }
    // Tested after Awake, which may itself have disabled or destroyed the component or deactivated
    // its object.
    if (c._enabled && !c._enabledCalled && !c._destroyed && activeInHierarchy()) {
        c._enabledCalled = true;
        Runtime::Guard(c, "OnEnable", [&] { c.OnEnable(); });
    }
}

void GameObject::NoteIfSomethingMayStart() const {
    for (const auto& c : _components)
        if (!c->_started && !c->_destroyed) {
            Runtime::NoteSceneStructureChanged();
            return;
        }
}

void GameObject::PropagateActivation(bool active) {
    // Index loops: hooks may add components or children while we walk.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& c = *_components[i];
        if (active) {
            if (!SceneManager::IsBuilding()) WakeComponent(c);
        } else {
            if (c._enabledCalled) {
                c._enabledCalled = false;
                Runtime::Guard(c, "OnDisable", [&] { c.OnDisable(); });
            }
            Runtime::StopAllCoroutines(c);
        }
    }
    // This is a copy, so a hook that reparents a child does not alter the list being walked.
    const auto children = _transform->children();
    for (Transform* child : children) {
        GameObject& go = child->gameObject();
        // A child that is switched off itself was inactive before and stays so, with its whole
        // subtree.
        if (go._activeSelf) go.PropagateActivation(active);
    }
}

void GameObject::SetActive(bool value) {
    if (_activeSelf == value) return;
    const bool parentActive = !_transform->parent() || _transform->parent()->gameObject().activeInHierarchy();
    _activeSelf = value;
    // The flags must be current before hooks run, since WakeComponent checks activeInHierarchy.
    // Under an inactive parent nothing was live, so no hooks follow.
    RefreshHierarchyFlags();
    if (parentActive) PropagateActivation(value);
}

void GameObject::AdoptIntoScene(GameObject& object, Scene* target) {
    if (!target || object._scene == target) return;
    Scene* from = object._scene;
    auto it = std::find_if(from->_objects.begin(), from->_objects.end(),
                           [&](const auto& p) { return p.get() == &object; });
    if (it != from->_objects.end()) {
        // Moving the unique_ptr keeps the object's address, so existing pointers stay valid; the
        // emptied slot is then erased.
        target->_objects.push_back(std::move(*it));
        from->_objects.erase(it);
    }
    Runtime::NoteSceneStructureChanged();
    object._scene = target;
    for (Transform* child : object._transform->children()) AdoptIntoScene(child->gameObject(), target);
}

GameObject* GameObject::Find(const std::string& objectName) {
    GameObject* found = nullptr;
    SceneManager::ForEachObject([&](GameObject& o) {
        // ForEachObject cannot stop early, so the test on found keeps the first match.
        if (!found && !o.destroyPending() && o.name == objectName && o.activeInHierarchy()) found = &o;
    });
    return found;
}

GameObject* GameObject::FindWithTag(const std::string& t) {
    GameObject* found = nullptr;
    SceneManager::ForEachObject([&](GameObject& o) {
        if (!found && !o.destroyPending() && o.tag == t && o.activeInHierarchy()) found = &o;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& t) {
    std::vector<GameObject*> result;
    SceneManager::ForEachObject([&](GameObject& o) {
        if (!o.destroyPending() && o.tag == t && o.activeInHierarchy()) result.push_back(&o);
    });
    return result;
}

void Destroy(GameObject* object) {
    if (object) Runtime::QueueDestroy(object);
}

void Destroy(Component* component) {
    if (component) Runtime::QueueDestroy(component);
}

void DestroyImmediate(GameObject* object) {
    if (!object) return;
    // Shares the queue with Destroy, but processes it here instead of at the end of the frame.
    Runtime::QueueDestroy(object);
    Runtime::ProcessDestroys();
}

} // namespace engine
