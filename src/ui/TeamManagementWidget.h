#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/FormationManagementWidget.h"
#include "ui/SquadManagementWidget.h"
#include "ui/TacticsManagementWidget.h"

class Formation;
class TeamDto;

// One team's management card with three tabs: formation, squad and tactics. The computer's card gets
// no handlers, so it only shows; the user's passes every choice to the handlers of the screen's state,
// which change the team record and fill the card again.
class TeamManagementWidget : public engine::Component {
public:
    engine::ui::Toggle* TglFormation() const { return _tglFormation; }
    engine::ui::Toggle* TglSquad() const { return _tglSquad; }
    engine::ui::Toggle* TglTactics() const { return _tglTactics; }
    engine::ui::Text* TeamName() const { return _teamName; }
    engine::GameObject* FormationRoot() const { return _formationRoot; }
    engine::GameObject* SquadRoot() const { return _squadRoot; }
    engine::GameObject* TacticsRoot() const { return _tacticsRoot; }
    ::FormationManagementWidget* FormationManagementWidget() const { return _formationManagementWidget; }
    ::SquadManagementWidget* SquadManagementWidget() const { return _squadManagementWidget; }
    ::TacticsManagementWidget* TacticsManagementWidget() const { return _tacticsManagementWidget; }

    // Hides the three tab panels and switches the three tab toggles off (without raising anything).
    void DisableChildren();

    // Fills the card from the team; every handler may be empty (the computer's card has none).
    // onClickPlayerItem is accepted for the squad rows and not used.
    void Init(const TeamDto& teamData, const std::vector<Formation*>& formations,
              FormationItem001::Handler onClickFormationItem, std::function<void()> onClickFormationTgl,
              std::function<void()> onClickSquadTgl, std::function<void()> onClickTacticsTgl,
              std::function<void()> onClickNextAttackTactic, std::function<void()> onClickNextDefenceTactic,
              std::function<void()> onClickPrevAttackTactic, std::function<void()> onClickPrevDefenceTactic,
              SquadManagementWidget::PlayerItemHandler onClickPlayerItem, std::function<void()> onClickSwapButton);

    engine::ui::Toggle* _tglFormation = nullptr;
    engine::ui::Toggle* _tglSquad = nullptr;
    engine::ui::Toggle* _tglTactics = nullptr;
    engine::ui::Text* _teamName = nullptr;
    engine::GameObject* _playerItemPrefab = nullptr; // not used
    engine::GameObject* _formationRoot = nullptr;
    engine::GameObject* _squadRoot = nullptr;
    engine::GameObject* _tacticsRoot = nullptr;
    ::FormationManagementWidget* _formationManagementWidget = nullptr;
    ::SquadManagementWidget* _squadManagementWidget = nullptr;
    ::TacticsManagementWidget* _tacticsManagementWidget = nullptr;
};
