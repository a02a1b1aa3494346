/*
 * Keeps two views of the menus: a list that the menu builder and AddPanel append to, and a map by
 * key, built from it on waking, which the show and hide calls go through. GetMenu is the one
 * lookup, so an unknown key is logged there and callers merely stop on null.
 */
#include "ui/MenuManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"

void MenuManager::Awake() {
    menus.clear();
    // With a repeated key the later entry wins.
    for (const Menu& menu : listMenus) menus[menu.key] = menu.value;
    DisableAllMenus();
}

engine::GameObject* MenuManager::GetMenu(int key) const {
    const auto it = menus.find(key);
    if (it == menus.end()) {
        engine::Debug::Log("<color=red>Error::cannot retrieve the menu with id '" + std::to_string(key) +
                           "'.\nCheck if the menu exists</color>");
        return nullptr;
    }
    return it->second;
}

void MenuManager::EnableMenu(int key) {
    engine::GameObject* root = GetMenu(key);
    // Null also covers a listed menu without a root, as AddPanel creates, which is not logged.
    if (!root) return;
    root->transform().SetAsLastSibling();
    root->SetActive(true);
}

void MenuManager::DisableMenu(int key) {
    if (engine::GameObject* root = GetMenu(key)) root->SetActive(false);
}

void MenuManager::EnableAllMenus() {
    // The map runs in ascending key order, so the highest key ends up on top.
    for (const auto& [key, root] : menus) EnableMenu(key);
}

void MenuManager::DisableAllMenus() {
    for (const auto& [key, root] : menus) DisableMenu(key);
}

int MenuManager::AddPanel() {
    const auto used = [this](int key) {
        return std::any_of(listMenus.begin(), listMenus.end(), [key](const Menu& m) { return m.key == key; });
    };
    // Drawing keys at random would never end once every key is taken.
    int free = 0;
    for (int key = kFirstPanelKey; key <= kLastPanelKey; ++key) free += !used(key);
    if (free == 0) {
        engine::Debug::LogWarning("cannot add a menu: every key from 1 to 999 is taken");
        return 0;
    }
    int key = 0;
    do {
        key = engine::Random::Range(kFirstPanelKey, kLastPanelKey + 1);
    } while (used(key));
    listMenus.emplace_back(key);
    return key;
}
