#pragma once
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

// One choice in the formation list: the formation's name on a toggle of the list's group. The id text
// holds the formation type's name ("FourFourTwo"), which is what the handler receives.
class FormationItem001 : public engine::Component {
public:
    using Handler = std::function<void(const std::string& formationId)>;

    engine::ui::Text* FormationId() const { return _formationId; }
    engine::ui::Text* FormationName() const { return _formationName; }
    engine::ui::Toggle* ItemToggle() const { return _itemToggle; }

    // Sets both texts, the toggle's group and state (without raising anything), and calls `onClick`
    // with the id text whenever the toggle is switched on; no handler, no call.
    void Init(bool isOn, const std::string& formationId, const std::string& formationName,
              engine::ui::ToggleGroup* toggleGroup, Handler onClick);

    engine::ui::Text* _formationId = nullptr;
    engine::ui::Text* _formationName = nullptr;
    engine::ui::Toggle* _itemToggle = nullptr;
};
