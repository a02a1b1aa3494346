#pragma once
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/BSubMenu.h"
#include "ui/TeamInfo.h"

// The match-info screen before kick-off: both teams, half length, difficulty, and buttons to the
// match settings and team management.
class PreMatchMatchInfoSubMenu : public BSubMenu {
public:
    engine::ui::Button* BtnMatchSettings() const { return _btnMatchSettings; }
    engine::ui::Button* BtnTeamManagement() const { return _btnTeamManagement; }
    engine::ui::Text* TxtHalfLength() const { return _txtHalfLength; }
    engine::ui::Text* TxtMatchDifficulty() const { return _txtMatchDifficulty; }
    TeamInfo& CpuTeamInfo() { return _cpuTeamInfo; }
    TeamInfo& UserTeamInfo() { return _userTeamInfo; }

    // Half length shown as "{0}mins" (so "4" reads 4mins), the difficulty's name, and both teams.
    void Init(const std::string& halfLength, const std::string& matchDifficulty, const TeamDto& cpuTeamData,
              const TeamDto& userTeamData);

    engine::ui::Button* _btnMatchSettings = nullptr;
    engine::ui::Button* _btnTeamManagement = nullptr;
    engine::ui::Text* _txtHalfLength = nullptr;
    engine::ui::Text* _txtMatchDifficulty = nullptr;
    TeamInfo _cpuTeamInfo;
    TeamInfo _userTeamInfo;
};
