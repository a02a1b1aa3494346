/*
 * Rebuilds the squad tab's two lists from a team by destroying the old rows and making new ones
 * from the prefab. A destroyed row can stay in the tree for a while, so lists are read through
 * LiveItems, which leaves out rows waiting to be destroyed.
 */
#include "ui/SquadManagementWidget.h"

#include "common/EnumNames.h"
#include "game/data/FormationTemplate.h"
#include "game/data/TeamDto.h"

namespace {

std::vector<PlayerItem002*> LiveItems(engine::GameObject* root) {
    std::vector<PlayerItem002*> items;
    for (PlayerItem002* item : root->GetComponentsInChildren<PlayerItem002>(true))
        if (!item->destroyPending() && !item->gameObject().destroyPending()) items.push_back(item);
    return items;
}

// First name Ab and last name Cd give A. Cd; if either is empty the other is shown whole.
std::string DisplayName(const PlayerDto& player) {
    if (player.Firstname().empty()) return player.Lastname();
    if (player.Lastname().empty()) return player.Firstname();
    return player.Firstname().substr(0, 1) + ". " + player.Lastname();
}

} // namespace

void SquadManagementWidget::Init(const TeamDto& teamData, PlayerItemHandler onClickPlayerItemButton,
                                 std::function<void()> onClickSwapButton) {
    InitSwapButton(std::move(onClickSwapButton));
    InitSquadPlayersList(teamData);
}

void SquadManagementWidget::InitSwapButton(std::function<void()> onClickSwapButton) {
    _swapButton->onClick.RemoveAllListeners();
    _swapButton->onClick.AddListener(std::move(onClickSwapButton));
    _swapButton->gameObject().SetActive(false);
}

void SquadManagementWidget::InitSquadPlayersList(const TeamDto& teamData) {
    // LiveItems returns a separate vector, so destroying rows does not disturb the loop.
    for (PlayerItem002* item : LiveItems(_firstElevenRoot)) engine::Destroy(&item->gameObject());
    for (PlayerItem002* item : LiveItems(_substitutesRoot)) engine::Destroy(&item->gameObject());
    const auto& players = teamData.Players();
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (!players[i]) continue;
        const PlayerDto& player = *players[i];
        // The position in the team decides the list, and null players still count: with a null at
        // 3, the eleven show ten rows and player 11 stays a substitute.
        engine::GameObject* list = i < FormationTemplate::PlayerCount ? _firstElevenRoot : _substitutesRoot;
        PlayerItem002* item = _playerItemPrefab(&list->transform());
        item->Init(player.Id(), player.KitNumber(), DisplayName(player),
                   std::string(EnumName(player.PlayerPosition())));
        // Rows only show: nobody is swapped.
        if (item->Button()) item->Button()->interactable = false;
    }
}

void SquadManagementWidget::InitPlayerItem(PlayerItem002* playerItem, PlayerItemHandler onClick) {
    playerItem->Button()->onClick.RemoveAllListeners();
    // An empty handler leaves the button with no listeners, since calling an empty std::function
    // would throw.
    if (!onClick) return;
    playerItem->Button()->onClick.AddListener([playerItem, onClick = std::move(onClick)] { onClick(playerItem); });
}

std::vector<PlayerItem002*> SquadManagementWidget::FirstElevenItems() const { return LiveItems(_firstElevenRoot); }
std::vector<PlayerItem002*> SquadManagementWidget::SubstituteItems() const { return LiveItems(_substitutesRoot); }
