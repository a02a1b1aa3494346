#pragma once
#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/BMenu.h"

// The bar across the top of the inner screens: a heading with optional back and continue buttons.
class UtilityMainMenu : public BMenu {
public:
    engine::ui::Button* BtnBack() const { return _btnBack; }
    void SetBtnBack(engine::ui::Button* b) { _btnBack = b; }
    engine::ui::Button* BtnContinue() const { return _btnContinue; }
    void SetBtnContinue(engine::ui::Button* b) { _btnContinue = b; }
    engine::ui::Text* TxtHeading() const { return _txtHeading; }
    void SetTxtHeading(engine::ui::Text* t) { _txtHeading = t; }

    // Replaces both buttons' handlers with the given ones (an empty handler adds none), shows each
    // button by its flag and sets the heading in upper case ("Select Teams" shows as SELECT TEAMS).
    void Init(bool isBackButtonActive, bool isContinueButtonActive, const std::string& heading,
              std::function<void()> onClickBackButton, std::function<void()> onClickContinueButton);

private:
    engine::ui::Button* _btnBack = nullptr;
    engine::ui::Button* _btnContinue = nullptr;
    engine::ui::Text* _txtHeading = nullptr;
};
