#include "ui/PreMatchMatchInfoSubMenu.h"

#include "game/data/TeamDto.h"
#include "ui/GameSprites.h"
#include "ui/Strings.h"
#include "ui/TextFormat.h"

void TeamInfo::Init(const TeamDto& teamData) {
    _teamName->text = teamData.Name();
    _icon->sprite = ui::GameSprites::TeamBadge(teamData);
}

void PreMatchMatchInfoSubMenu::Init(const std::string& halfLength, const std::string& matchDifficulty,
                                    const TeamDto& cpuTeamData, const TeamDto& userTeamData) {
    _txtHalfLength->text = ui::FormatText(ui::Strings::Get("matchInfo.halfLengthFormat"), {halfLength});
    _txtMatchDifficulty->text = matchDifficulty;
    _cpuTeamInfo.Init(cpuTeamData);
    _userTeamInfo.Init(userTeamData);
}
