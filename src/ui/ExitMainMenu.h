/*
 * Holds pointers to the dialog's cancel and confirm buttons for other code to set and fetch; both
 * are null until set, so callers must wire them first.
 */
#pragma once
#include "engine/ui/Button.h"
#include "ui/BMenu.h"

// The "do you want to quit" dialog.
class ExitMainMenu : public BMenu {
public:
    engine::ui::Button* BtnCancelQuit() const { return _btnCancelQuit; }
    void SetBtnCancelQuit(engine::ui::Button* b) { _btnCancelQuit = b; }
    engine::ui::Button* BtnConfirmQuit() const { return _btnConfirmQuit; }
    void SetBtnConfirmQuit(engine::ui::Button* b) { _btnConfirmQuit = b; }

private:
    engine::ui::Button* _btnCancelQuit = nullptr;
    engine::ui::Button* _btnConfirmQuit = nullptr;
};
