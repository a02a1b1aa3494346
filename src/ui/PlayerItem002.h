#pragma once
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// A player's row in the squad tab: kit number, name and role (and an id and a check mark for picking
// two players to swap).
class PlayerItem002 : public engine::Component {
public:
    engine::ui::Button* Button() const { return _button; }
    engine::GameObject* CheckMark() const { return _checkMark; }
    engine::ui::Text* Id() const { return _id; }
    engine::ui::Text* Name() const { return _name; }
    engine::ui::Text* KitNumber() const { return _kitNumber; }
    engine::ui::Text* Role() const { return _role; }

    // The id in decimal, the other three texts as given; the check mark hidden.
    void Init(int id, const std::string& kitNumber, const std::string& name, const std::string& role);

    engine::ui::Button* _button = nullptr;
    engine::GameObject* _checkMark = nullptr;
    engine::ui::Text* _id = nullptr;
    engine::ui::Text* _name = nullptr;
    engine::ui::Text* _kitNumber = nullptr;
    engine::ui::Text* _role = nullptr;
};
