#pragma once
#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "ui/Menu.h"

// Shows and hides whole menus by key. `listMenus` is set up before the object comes alive; on creation
// the manager builds `menus` from it and hides every menu. A key it does not know is logged in red and
// otherwise ignored.
class MenuManager : public engine::Component {
public:
    std::vector<Menu> listMenus;
    std::map<int, engine::GameObject*> menus;

    void Awake() override;

    // Moves the menu above its siblings (drawn last, so on top) and shows it; showing one that is
    // already shown brings it to the top again.
    void EnableMenu(int key);
    void DisableMenu(int key);
    void EnableAllMenus();
    void DisableAllMenus();
    // The menu's root, or null (with the error logged) for a key that is not in `menus`.
    engine::GameObject* GetMenu(int key) const;
    // An editing aid: appends a menu under an unused random key from 1 to 999 and returns that key;
    // 0 (with a warning, and nothing added) when every one of those keys is taken.
    int AddPanel();
    static constexpr int kFirstPanelKey = 1, kLastPanelKey = 999;
};
