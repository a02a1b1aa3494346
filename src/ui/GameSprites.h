#pragma once
#include <string>

#include "game/data/files/GameData.h"

class KitDto;
class TeamDto;

namespace ui {

// The pictures the menus show, drawn by the game and put in the sprite registry: a shield badge per
// team in its first kit's colour, a shirt icon per kit, and a pitch diagram per formation. Names are
// the resource names the data gives (the team's and kit's icon, the formation's icon).
class GameSprites {
public:
    // Registers every picture for the teams, kits and formations of `data`.
    static void RegisterAll(const GameData& data);
    static void RegisterTeamBadge(const TeamDto& team);

    // The sprite name of a team's badge (its icon name) and a kit's icon.
    static std::string TeamBadge(const TeamDto& team);
    static std::string KitIcon(const KitDto& kit);
};

} // namespace ui
