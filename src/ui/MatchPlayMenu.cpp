#include "ui/MatchPlayMenu.h"

#include "ui/Strings.h"
#include "ui/TextFormat.h"

void MatchPlayMenu::Init(bool isRadarOn, int scoresTeamAway, int scoresTeamHome, const std::string& nameAwayTeam,
                         const std::string& nameHomeTeam, const std::string& time) {
    // The pattern names the away score {0} and the home score {1}, and puts the home side's first.
    _txtScores->text = ui::FormatText(ui::Strings::Get("matchPlay.scoreFormat"),
                                      {std::to_string(scoresTeamAway), std::to_string(scoresTeamHome)});
    _txtTime->text = time;
    _radarRoot->SetActive(isRadarOn);
}
