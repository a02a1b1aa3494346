#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

// Base of a sub-menu: a part of a main menu shown and hidden directly through its root object, without
// the menu manager. The component sits on its root.
class BSubMenu : public engine::Component {
public:
    engine::GameObject* Root() const { return _root; }
    void SetRoot(engine::GameObject* root) { _root = root; }
    void Show() {
        if (_root) _root->SetActive(true);
    }
    void Hide() {
        if (_root) _root->SetActive(false);
    }
    bool IsShown() const { return _root && _root->activeSelf(); }

protected:
    engine::GameObject* _root = nullptr;
};
