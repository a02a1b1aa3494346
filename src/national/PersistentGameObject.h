#pragma once
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

// The object kept across scene loads. On creation it starts the score line afresh ("0 - 0") and
// publishes its `go1` (the on-screen controls) as the shared `_instance` that the match's menus
// hide and show. Every frame its `loading` indicator is active, the next match load may show an
// interstitial again. It lives until a country-selection screen or destroyScript destroys the
// object named "PersistentGameObject"; the next scene that has one makes it again.
class PersistentGameObject : public engine::Component {
public:
    static constexpr const char* ObjectName = "PersistentGameObject";
    static inline engine::GameObject* _instance = nullptr;

    engine::GameObject* go1 = nullptr;
    engine::GameObject* loading = nullptr;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static engine::GameObject* GetAllRootsOfDontDestroyOnLoad() { return _instance; }
    void yap() {}
};

// On creation, destroys the object named "PersistentGameObject"; `match` goes to the hub.
class destroyScript : public engine::Component {
public:
    void Awake() override;
    void match();
};
