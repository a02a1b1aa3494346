/*
 * Holds plain pointers to the widgets of the layout, null until something outside the class sets
 * them. The accessors return them unchecked, so the layout must be wired before a caller writes a
 * text or adds a button handler.
 */
#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/BSubMenu.h"

// The end of normal time with the scores level: continue into extra time, restart or quit.
class NormalTimeOverMenu : public BSubMenu {
public:
    engine::ui::Button* BtnContinue() const { return _btnContinue; }
    engine::ui::Button* BtnRestart() const { return _btnRestart; }
    engine::ui::Button* BtnQuit() const { return _btnQuit; }
    engine::ui::Text* TxtHeader() const { return _txtHeader; }
    engine::ui::Text* TxtInfo() const { return _txtInfo; }
    engine::ui::Text* TxtContinueBtn() const { return _txtContinueBtn; }

    engine::ui::Button* _btnContinue = nullptr;
    engine::ui::Button* _btnRestart = nullptr;
    engine::ui::Button* _btnQuit = nullptr;
    engine::ui::Text* _txtHeader = nullptr;
    engine::ui::Text* _txtInfo = nullptr;
    engine::ui::Text* _txtContinueBtn = nullptr;
};
