#pragma once
#include "fsm/BHState.h"
#include "game/frontend/PreMatchSubStates.h"

namespace frontend {

// The pre-match screens. Every entry takes a fresh copy of the stored match settings for the match
// day and the two chosen team records (the table's own records, so team-management edits stay).
class PreMatch : public BHState {
public:
    void AddStates() override {
        AddState<PreMatchMatchInfo>();
        AddState<PreMatchMatchSettings>();
        AddState<PreMatchTeamManagement>();
        SetInitialState<PreMatchMatchInfo>();
    }
    void Initialize() override;
    void Enter() override;
    void Exit() override;
};

} // namespace frontend
