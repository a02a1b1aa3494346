#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// One tactic chooser: previous and next buttons around the current tactic's name.
class TacticSetting : public engine::Component {
public:
    engine::ui::Button* BtnPrevButton() const { return _btnPrevButton; }
    engine::ui::Button* BtnNextButton() const { return _btnNextButton; }
    engine::ui::Text* TextCurrTactic() const { return _textCurrTactic; }

    engine::ui::Button* _btnPrevButton = nullptr;
    engine::ui::Button* _btnNextButton = nullptr;
    engine::ui::Text* _textCurrTactic = nullptr;
};
