#pragma once
#include <functional>

#include "engine/scene/Component.h"
#include "ui/TacticSetting.h"

class TeamDto;

// The tactics tab: attack ("Fast", "Normal", "Slow") and defence ("Deep", "High", "Normal") choosers.
class TacticsManagementWidget : public engine::Component {
public:
    TacticSetting* AttackTacticSetting() const { return _attackTacticSetting; }
    TacticSetting* DefenceTacticSetting() const { return _defenceTacticSetting; }

    // Replaces the four buttons' handlers (an absent handler leaves its button doing nothing) and
    // shows the team's attack and defence type names.
    void Init(const TeamDto& teamData, std::function<void()> onClickNextAttackTactic,
              std::function<void()> onClickNextDefenceTactic, std::function<void()> onClickPrevAttackTactic,
              std::function<void()> onClickPrevDefenceTactic);

    TacticSetting* _attackTacticSetting = nullptr;
    TacticSetting* _defenceTacticSetting = nullptr;
};
