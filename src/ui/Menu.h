#pragma once
#include <string>

#include "engine/scene/GameObject.h"

// One entry of the menu manager's list: the key a menu is known by, a name for people reading the
// list, and the menu's root object.
class Menu {
public:
    explicit Menu(int key) : key(key) {}
    Menu(int key, std::string name, engine::GameObject* value) : key(key), name(std::move(name)), value(value) {}

    int key = 0;
    std::string name;
    engine::GameObject* value = nullptr;
};
