/*
 * Keeps pointers to the home screen's three buttons behind getters and setters. Each is null until
 * its setter has run, so set them before anything attaches to a button.
 */
#pragma once
#include "engine/ui/Button.h"
#include "ui/BMenu.h"

// The home screen: kick-off, settings and exit.
class HomeMainMenu : public BMenu {
public:
    engine::ui::Button* BtnExit() const { return _btnExit; }
    void SetBtnExit(engine::ui::Button* b) { _btnExit = b; }
    engine::ui::Button* BtnKickOff() const { return _btnKickOff; }
    void SetBtnKickOff(engine::ui::Button* b) { _btnKickOff = b; }
    engine::ui::Button* BtnSettings() const { return _btnSettings; }
    void SetBtnSettings(engine::ui::Button* b) { _btnSettings = b; }

private:
    // Plain pointers: the class declares no destructor that would delete the buttons.
    engine::ui::Button* _btnExit = nullptr;
    engine::ui::Button* _btnKickOff = nullptr;
    engine::ui::Button* _btnSettings = nullptr;
};
