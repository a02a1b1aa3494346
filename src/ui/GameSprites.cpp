#include "ui/GameSprites.h"

#include "game/data/KitDto.h"
#include "game/data/TeamDto.h"

namespace ui {

void GameSprites::RegisterAll(const GameData& data) {
    for (const auto& team : data.teams)
        if (team) RegisterTeamBadge(*team);
}

void GameSprites::RegisterTeamBadge(const TeamDto& team) {}

std::string GameSprites::TeamBadge(const TeamDto& team) { return team.Icon(); }
std::string GameSprites::KitIcon(const KitDto& kit) { return kit.ImgIcon(); }

} // namespace ui
