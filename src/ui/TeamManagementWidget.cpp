/*
 * Fills a team's management card and passes the caller's handlers down to the parts that use them.
 * Init sets the name, wires the three tabs through WireTab and then fills the three inner widgets
 * from the same team record. It does not itself choose a panel or a toggle, so the caller decides
 * which tab is open, with DisableChildren as the way to close them all.
 */
#include "ui/TeamManagementWidget.h"

#include "game/data/TeamDto.h"

namespace {

// A toggle reports both directions, so the listener passes on only the change to on; the tab being
// left stays quiet. An empty handler returns after the clearing, because calling an empty
// std::function would throw.
void WireTab(engine::ui::Toggle* tab, std::function<void()> onSwitchedOn) {
    tab->onValueChanged.RemoveAllListeners();
    if (!onSwitchedOn) return;
    tab->onValueChanged.AddListener([onSwitchedOn = std::move(onSwitchedOn)](bool on) {
        if (on) onSwitchedOn();
    });
}

} // namespace

void TeamManagementWidget::DisableChildren() {
    for (engine::GameObject* panel : {_formationRoot, _squadRoot, _tacticsRoot}) panel->SetActive(false);
    for (engine::ui::Toggle* tab : {_tglFormation, _tglSquad, _tglTactics}) tab->SetIsOnWithoutNotify(false);
}

void TeamManagementWidget::Init(const TeamDto& teamData, const std::vector<Formation*>& formations,
                                FormationItem001::Handler onClickFormationItem, std::function<void()> onClickFormationTgl,
                                std::function<void()> onClickSquadTgl, std::function<void()> onClickTacticsTgl,
                                std::function<void()> onClickNextAttackTactic,
                                std::function<void()> onClickNextDefenceTactic,
                                std::function<void()> onClickPrevAttackTactic,
                                std::function<void()> onClickPrevDefenceTactic,
                                SquadManagementWidget::PlayerItemHandler onClickPlayerItem,
                                std::function<void()> onClickSwapButton) {
    _teamName->text = teamData.Name();
    WireTab(_tglFormation, std::move(onClickFormationTgl));
    WireTab(_tglSquad, std::move(onClickSquadTgl));
    WireTab(_tglTactics, std::move(onClickTacticsTgl));
    _formationManagementWidget->Init(teamData, formations, std::move(onClickFormationItem));
    _squadManagementWidget->Init(teamData, std::move(onClickPlayerItem), std::move(onClickSwapButton));
    _tacticsManagementWidget->Init(teamData, std::move(onClickNextAttackTactic), std::move(onClickNextDefenceTactic),
                                   std::move(onClickPrevAttackTactic), std::move(onClickPrevDefenceTactic));
}
