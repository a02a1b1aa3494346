/*
 * Holds pointers to the widgets of the full-time card, which MenuFactory fills in while building
 * the match screen; they are null until then.
 */
#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/BSubMenu.h"
#include "ui/StatisticsTable.h"

// Full time: the result, the match's figures, restart and quit.
class MatchOverMenu : public BSubMenu {
public:
    engine::ui::Button* BtnRestart() const { return _btnRestart; }
    engine::ui::Button* BtnQuit() const { return _btnQuit; }
    engine::ui::Text* TextInfo() const { return _textInfo; }
    // Returned by reference, so callers fill the table this menu holds.
    StatisticsTable& Statistics() { return _statistics; }

    engine::ui::Button* _btnRestart = nullptr;
    engine::ui::Button* _btnQuit = nullptr;
    engine::ui::Text* _textInfo = nullptr;
    StatisticsTable _statistics;
};
