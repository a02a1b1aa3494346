#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

// A node of a scene: a name, a tag, a layer, an active flag, a Transform and the components it owns.
class GameObject final : public Object {
public:
    // Creates an object in the active scene (or in the parent's scene when a parent is given).
    static GameObject* Create(std::string name, Transform* parent = nullptr);

    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() { return *_transform; }
    const Transform& transform() const { return *_transform; }
    Scene* scene() const { return _scene; }

    bool activeSelf() const { return _activeSelf; }
    // This object and every parent are active (kept up to date as flags and parents change).
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool value);
    bool CompareTag(const std::string& t) const { return tag == t; }
    // "Name (GameObject)", the object's text form in messages.
    std::string ToString() const { return name + " (GameObject)"; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (!c->_destroyed)
                if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        for (const auto& c : _components)
            if (!c->_destroyed)
                if (auto* typed = dynamic_cast<T*>(c.get())) result.push_back(typed);
        return result;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* own = GetComponent<T>()) return own;
        for (Transform* child : _transform->children())
            if (auto* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        CollectInChildren<T>(result, includeInactive);
        return result;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const Transform* t = _transform; t; t = t->parent())
            if (auto* found = t->gameObject().GetComponent<T>()) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    // Scene-wide searches over the loaded scenes, in creation order; inactive objects are skipped.
    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
    template <typename T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <typename T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    // Destroy was called on this object or on one of its parents: it goes at the end of the frame, and
    // searches and per-frame hooks already pass it by.
    bool destroyPending() const { return _destroyPendingInHierarchy; }

private:
    friend class Scene;
    friend class SceneManager;
    friend class Runtime;
    friend class Transform;
    friend class Component;
    friend void Destroy(GameObject* object);

    explicit GameObject(std::string objectName);
    void Attach(std::unique_ptr<Component> component);
    void WakeComponent(Component& component);
    void PropagateActivation(bool becameActive);
    // Recomputes the cached hierarchy flags of this object and its children from their parents'; called
    // whenever an active flag, a parent or a destroy request changes.
    void RefreshHierarchyFlags();
    // Tells the runtime when a component of this object that has not started could now start.
    void NoteIfSomethingMayStart() const;
    // Moves an object (and its children) into another scene's ownership.
    static void AdoptIntoScene(GameObject& object, Scene* scene);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : _components)
            if (!c->_destroyed)
                if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
        for (Transform* child : _transform->children())
            child->gameObject().CollectInChildren<T>(out, includeInactive);
    }

    std::vector<std::unique_ptr<Component>> _components;
    Transform* _transform = nullptr;
    Scene* _scene = nullptr;
    bool _activeSelf = true;
    bool _destroyPending = false;
    bool _activeInHierarchy = true;
    bool _destroyPendingInHierarchy = false;
};

// Destroys an object with its children, or a component, at the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Destroys at once; for tests and scene teardown.
void DestroyImmediate(GameObject* object);

template <typename T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return _gameObject->GetComponentInParent<T>();
}

} // namespace engine

#include "engine/scene/SceneManager.h"

namespace engine {
template <typename T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    SceneManager::ForEachObject([&](GameObject& object) {
        if (found || object.destroyPending()) return;
        if (!includeInactive && !object.activeInHierarchy()) return;
        found = object.GetComponent<T>();
    });
    return found;
}
template <typename T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> result;
    SceneManager::ForEachObject([&](GameObject& object) {
        if (object.destroyPending()) return;
        if (!includeInactive && !object.activeInHierarchy()) return;
        for (T* c : object.GetComponents<T>()) result.push_back(c);
    });
    return result;
}
} // namespace engine
