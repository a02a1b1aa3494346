/*
 * Hands out the widgets of the pause card through plain accessors and does nothing with them
 * itself. MenuFactory binds the pointers from the layout under gameOn/paused/info, so each
 * accessor returns null before that.
 */
#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/BSubMenu.h"

// The pause screen: resume, restart, quit and team management.
class MatchPausedInfoMenu : public BSubMenu {
public:
    engine::ui::Button* BtnResume() const { return _btnResume; }
    engine::ui::Button* BtnRestart() const { return _btnRestart; }
    engine::ui::Button* BtnQuit() const { return _btnQuit; }
    engine::ui::Button* BtnTeamManagement() const { return _btnTeamManagement; }
    engine::ui::Text* TxtInfo() const { return _txtInfo; }

    engine::ui::Button* _btnResume = nullptr;
    engine::ui::Button* _btnRestart = nullptr;
    engine::ui::Button* _btnQuit = nullptr;
    engine::ui::Button* _btnTeamManagement = nullptr;
    engine::ui::Text* _txtInfo = nullptr;
};
