#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/BSubMenu.h"
#include "ui/StatisticsTable.h"

// Half time: the score, the figures of the first half, and on to the second half, restart or team
// management.
class HalfTimeInfoMenu : public BSubMenu {
public:
    engine::ui::Button* BtnContinueToSecondHalf() const { return _btnContinueToSecondHalf; }
    engine::ui::Button* BtnRestart() const { return _btnRestart; }
    engine::ui::Button* BtnTeamManagement() const { return _btnTeamManagement; }
    engine::ui::Text* TxtInfo() const { return _txtInfo; }
    StatisticsTable& Statistics() { return _statistics; }

    engine::ui::Button* _btnContinueToSecondHalf = nullptr;
    engine::ui::Button* _btnRestart = nullptr;
    engine::ui::Button* _btnTeamManagement = nullptr;
    engine::ui::Text* _txtInfo = nullptr;
    StatisticsTable _statistics;
};
