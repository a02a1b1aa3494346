#pragma once
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class TeamDto;

// One side's card on the match-info screen: badge and name.
struct TeamInfo {
    engine::ui::Image* Icon() const { return _icon; }
    engine::ui::Text* TeamName() const { return _teamName; }
    engine::GameObject* PlayerItemsRoot() const { return _playerItemsRoot; }

    // Name text and badge from the team; when a country is stored under `countryKey` (the chosen home
    // or visitor country), its name and flag instead.
    void Init(const TeamDto& teamData, const char* countryKey = nullptr);

    engine::ui::Image* _icon = nullptr;
    engine::ui::Text* _teamName = nullptr;
    engine::GameObject* _playerItemsRoot = nullptr;
    engine::GameObject* _playerItemPrefab = nullptr; // kept for the layout; no items are made
};
