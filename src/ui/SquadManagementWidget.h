#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/PlayerItem002.h"
#include "ui/Prefab.h"

class TeamDto;

// The squad tab: the starting eleven and the substitutes, read only, one row each (number, name,
// role). The swap button is wired but kept hidden: players are not swapped in this game.
class SquadManagementWidget : public engine::Component {
public:
    using PlayerItemHandler = std::function<void(PlayerItem002* item)>;

    const Prefab<PlayerItem002>& PlayerItemPrefab() const { return _playerItemPrefab; }
    engine::ui::Button* SwapButton() const { return _swapButton; }
    engine::GameObject* FirstElevenRoot() const { return _firstElevenRoot; }
    engine::GameObject* SubstitutesRoot() const { return _substitutesRoot; }

    void Init(const TeamDto& teamData, PlayerItemHandler onClickPlayerItemButton, std::function<void()> onClickSwapButton);
    // Replaces the swap button's handlers with `onClickSwapButton` and hides it.
    void InitSwapButton(std::function<void()> onClickSwapButton);
    // Rebuilds the two lists from the team (players 0 to 10 the eleven, the rest substitutes).
    void InitSquadPlayersList(const TeamDto& teamData);
    // Replaces the item button's handlers with one that calls `onClick` with the item.
    void InitPlayerItem(PlayerItem002* playerItem, PlayerItemHandler onClick);

    // The live rows under each list's root, in order.
    std::vector<PlayerItem002*> FirstElevenItems() const;
    std::vector<PlayerItem002*> SubstituteItems() const;

    Prefab<PlayerItem002> _playerItemPrefab;
    engine::ui::Button* _swapButton = nullptr;
    engine::GameObject* _firstElevenRoot = nullptr;
    engine::GameObject* _substitutesRoot = nullptr;
};
