#pragma once
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/BSubMenu.h"

// The in-play panel: pause button, score, clock and the radar's place.
class MatchPlayMenu : public BSubMenu {
public:
    engine::ui::Button* BtnPauseMatch() const { return _btnPauseMatch; }
    engine::ui::Text* TxtScores() const { return _txtScores; }
    engine::ui::Text* TxtTime() const { return _txtTime; }
    engine::GameObject* RadarRoot() const { return _radarRoot; }

    // Score shown "{1}-{0}" with the away and home scores, so the home score comes first (away 2, home 1
    // shows 1-2); the time as given; the radar shown exactly when it is on. The names are not shown.
    void Init(bool isRadarOn, int scoresTeamAway, int scoresTeamHome, const std::string& nameAwayTeam,
              const std::string& nameHomeTeam, const std::string& time);

    engine::ui::Button* _btnPauseMatch = nullptr;
    engine::ui::Text* _txtScores = nullptr;
    engine::ui::Text* _txtTime = nullptr;
    engine::GameObject* _radarRoot = nullptr;
};
