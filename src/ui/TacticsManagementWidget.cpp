/*
 * Fills the tactics tab from a team record, giving four buttons their handlers and two labels the
 * names of the team's present types. A click only runs the caller's handler, so a changed tactic
 * shows once Init is called again with the updated team.
 */
#include "ui/TacticsManagementWidget.h"

#include "common/EnumNames.h"
#include "game/data/TeamDto.h"

namespace {

// Clearing first keeps repeated Init calls from stacking handlers, which would make one click act
// several times.
void Rewire(engine::ui::Button* button, std::function<void()> handler) {
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(handler));
}

} // namespace

void TacticsManagementWidget::Init(const TeamDto& teamData, std::function<void()> onClickNextAttackTactic,
                                   std::function<void()> onClickNextDefenceTactic,
                                   std::function<void()> onClickPrevAttackTactic,
                                   std::function<void()> onClickPrevDefenceTactic) {
    Rewire(_attackTacticSetting->BtnNextButton(), std::move(onClickNextAttackTactic));
    Rewire(_attackTacticSetting->BtnPrevButton(), std::move(onClickPrevAttackTactic));
    Rewire(_defenceTacticSetting->BtnNextButton(), std::move(onClickNextDefenceTactic));
    Rewire(_defenceTacticSetting->BtnPrevButton(), std::move(onClickPrevDefenceTactic));
    _attackTacticSetting->TextCurrTactic()->text = std::string(EnumName(teamData.AttackType()));
    _defenceTacticSetting->TextCurrTactic()->text = std::string(EnumName(teamData.DefenceType()));
}
