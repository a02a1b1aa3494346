#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One side's panel on the team and kit selection screens: previous and next buttons, the badge (or kit
// icon), and the name, formation and tactics texts.
struct SelectTeamInfo {
    engine::ui::Button* BtnSelectNextTeam() const { return _btnSelectNextTeam; }
    engine::ui::Button* BtnSelectPrevTeam() const { return _btnSelectPrevTeam; }
    engine::ui::Text* TxtTeamAttack() const { return _txtTeamAttack; }
    engine::ui::Text* TxtTeamDefence() const { return _txtTeamDefence; }
    engine::ui::Text* TxtTeamFormation() const { return _txtTeamFormation; }
    engine::ui::Text* TxtTeamName() const { return _txtTeamName; }

    engine::ui::Button* _btnSelectNextTeam = nullptr;
    engine::ui::Button* _btnSelectPrevTeam = nullptr;
    engine::ui::Image* imgTeamIcon = nullptr;
    engine::ui::Text* _txtTeamAttack = nullptr;
    engine::ui::Text* _txtTeamDefence = nullptr;
    engine::ui::Text* _txtTeamFormation = nullptr;
    engine::ui::Text* _txtTeamName = nullptr;
};
