#pragma once
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

// Base of a component of which one instance is expected per loaded scene. Scope keeps the match
// engine's singletons and the penalty scene's apart: every (T, Scope) pair has its own cache.
//
// Instance() hands out the cached object and, while the cache is empty or its object has been
// destroyed, searches the loaded scenes for the first live T. A second object of the class that
// comes alive logs a warning and destroys its whole scene object, so the first one keeps serving.
template <typename T, typename Scope>
class SceneSingleton : public engine::Component {
public:
    static T* Instance() {
        if (T* cached = _instance.Get()) return cached;
        _instance = engine::GameObject::FindObjectOfType<T>();
        return _instance.Get();
    }

protected:
    // Subclasses that override Awake call this first.
    void Awake() override {
        T* current = Instance();
        if (static_cast<const engine::Component*>(current) == this) return;
        if (current == nullptr) {
            // Should the search ever miss this very object, it is the only one there is: it takes the
            // post instead of destroying the last instance of the class.
            _instance = dynamic_cast<T*>(this);
            return;
        }
        engine::Debug::LogWarning("Attempted to spawn more then one singleton object. destroying new instance of " +
                                  gameObject().ToString() +
                                  "\nIf you would like more than one instance, ensure that the class you have "
                                  "written does not Inherit from a Singleton class.");
        engine::Destroy(&gameObject());
    }

private:
    // A weak reference: reads as empty once the object is destroyed, which sends Instance() searching.
    static inline engine::Ref<T> _instance;
};
