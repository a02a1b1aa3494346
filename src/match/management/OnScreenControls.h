#pragma once

namespace engine {
class GameObject;
}

// The in-match on-screen controls (stick and buttons) live on the object that is kept across scene
// loads. The match hides them behind its full-screen menus (end of normal time, full time) and shows
// them again afterwards. The object that carries them registers them here; with none registered the
// match has nothing to hide.
class OnScreenControls {
public:
    static void Register(engine::GameObject* controls);
    static engine::GameObject* Registered();
    static void SetVisible(bool visible);
};
