#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

// A player's line on the match-info card: name and role.
class PlayerItem001 : public engine::Component {
public:
    engine::ui::Text* Name() const { return _name; }
    engine::ui::Text* Role() const { return _role; }

    void Init(const std::string& name, const std::string& role);

    engine::ui::Text* _name = nullptr;
    engine::ui::Text* _role = nullptr;
};
