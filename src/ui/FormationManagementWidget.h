#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/FormationItem001.h"
#include "ui/Prefab.h"

class Formation;
class TeamDto;

// The formation tab: the current formation's picture and name, and one item per formation to pick from.
class FormationManagementWidget : public engine::Component {
public:
    const Prefab<FormationItem001>& FormationItemPrefab() const { return _formationItemPrefab; }
    engine::ui::Image* CurrFormationIcon() const { return _currFormationIcon; }
    engine::ui::Text* CurrFormationNameText() const { return _currFormationNameText; }
    engine::ui::ToggleGroup* FormationItemsToggleGroup() const { return _formationItemsToggleGroup; }
    engine::GameObject* FormationsRoot() const { return _formationsRoot; }

    // Rebuilds the list: destroys the old items, then makes one per formation in list order, the one of
    // the team's formation switched on (and shown as the current one), each calling `onClick` when
    // picked.
    void Init(const TeamDto& teamData, const std::vector<Formation*>& formations, FormationItem001::Handler onClick);
    // Shows a formation as the current one (after the user picks one).
    void Init(const std::string& formationName, const std::string& formationIcon);

    // The live items under the list's root, in order.
    std::vector<FormationItem001*> Items() const;

    Prefab<FormationItem001> _formationItemPrefab;
    engine::ui::Image* _currFormationIcon = nullptr;
    engine::ui::Text* _currFormationNameText = nullptr;
    engine::ui::ToggleGroup* _formationItemsToggleGroup = nullptr;
    engine::GameObject* _formationsRoot = nullptr;
};
