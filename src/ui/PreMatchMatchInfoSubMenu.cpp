/*
 * Fills the match-info texts and passes each side on to its TeamInfo, which shows either a country
 * saved in the preferences or the team from the data.
 */
#include "ui/PreMatchMatchInfoSubMenu.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/data/TeamDto.h"
#include "national/FlagImages.h"
#include "national/NationalKeys.h"
#include "ui/GameSprites.h"
#include "ui/Strings.h"
#include "ui/TextFormat.h"

void TeamInfo::Init(const TeamDto& teamData, const char* countryKey) {
    const std::string country = countryKey ? engine::PlayerPrefs::GetString(countryKey) : std::string();
    // A null key and a key with nothing saved both end here, with the team's own name and badge.
    if (country.empty()) {
        _teamName->text = teamData.Name();
        _icon->sprite = ui::GameSprites::TeamBadge(teamData);
        return;
    }
    _teamName->text = country;
    _icon->sprite = national::FlagImages::ResourcePath(country);
}

void PreMatchMatchInfoSubMenu::Init(const std::string& halfLength, const std::string& matchDifficulty,
                                    const TeamDto& cpuTeamData, const TeamDto& userTeamData) {
    _txtHalfLength->text = ui::FormatText(ui::Strings::Get("matchInfo.halfLengthFormat"), {halfLength});
    _txtMatchDifficulty->text = matchDifficulty;
    // The key numbers are fixed per side: 2 is the computer's and 1 the user's.
    _cpuTeamInfo.Init(cpuTeamData, NationalKeys::SelectedTeam2);
    _userTeamInfo.Init(userTeamData, NationalKeys::SelectedTeam1);
}
