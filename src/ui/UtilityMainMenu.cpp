/*
 * Sets up the top bar afresh on each Init call, replacing the button handlers, their visibility
 * and the heading.
 */
#include "ui/UtilityMainMenu.h"

#include <cctype>

#include "engine/scene/GameObject.h"

namespace {

// Works byte by byte. The cast matters because std::toupper is undefined for negative char values.
std::string UpperCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The handler is replaced even when the button is hidden.
void Rewire(engine::ui::Button* button, bool isActive, std::function<void()> handler) {
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(handler));
    button->gameObject().SetActive(isActive);
}

} // namespace

void UtilityMainMenu::Init(bool isBackButtonActive, bool isContinueButtonActive, const std::string& heading,
                           std::function<void()> onClickBackButton, std::function<void()> onClickContinueButton) {
    Rewire(_btnBack, isBackButtonActive, std::move(onClickBackButton));
    Rewire(_btnContinue, isContinueButtonActive, std::move(onClickContinueButton));
    _txtHeading->text = UpperCase(heading);
}
