#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Contacts.h"
#include "engine/time/Coroutine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
struct ControllerColliderHit;

using CoroutineId = unsigned long;

// A piece of behaviour or data on a GameObject. Hooks are called by the runtime in the frame order:
// FixedUpdate (per physics step), Start (once, before the first Update), Update, LateUpdate. Awake
// and OnEnable run when the component comes alive on an active object; OnDisable and OnDestroy when
// it goes. A hook that throws fails alone: the runtime logs it and the frame goes on.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    // Behaviour switch: a disabled component gets no Update, FixedUpdate or LateUpdate.
    bool enabled() const { return _enabled; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    // Starts a routine: it runs at once up to its first wait, then is resumed once per frame. Routines
    // stop when the component is destroyed or its object is deactivated; on an inactive object none
    // starts (a warning is logged and the id is 0).
    CoroutineId StartCoroutine(Routine routine);
    void StopCoroutine(CoroutineId id);
    void StopAllCoroutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The bodies here mark the hook as absent, so the runtime stops calling it on this kind.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnControllerColliderHit(const ControllerColliderHit& hit) {}
    virtual void OnAnimatorMove() {}
    virtual void OnAnimatorIK(int layerIndex) {}

    // Runtime bookkeeping.
    bool awoken() const { return _awoken; }
    bool started() const { return _started; }
    // Destroy was called; the component goes at the end of the frame and gets no more per-frame hooks.
    bool destroyPending() const { return _destroyed; }

    // The per-frame hooks a component may have; the runtime dispatches a hook only to components whose
    // kind overrides it.
    enum Hook : unsigned char { kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4, kAllHooks = 7 };
    bool HasHook(Hook hook) const { return (_hooks & hook) != 0; }

private:
    friend class GameObject;
    friend class Runtime;
    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false;
    bool _destroyed = false;
    // Which per-frame hooks this component's kind overrides, as far as the runtime has seen.
    unsigned char _hooks = kAllHooks;
    void HookAbsent(Hook hook);
    // The last dispatch pass that called this component, so no pass calls it twice.
    unsigned long _dispatchPass = 0;
};

} // namespace engine
