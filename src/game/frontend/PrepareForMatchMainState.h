#pragma once
#include "fsm/BHState.h"
#include "game/frontend/PreMatch.h"
#include "game/frontend/SelectionStates.h"

namespace frontend {

// The road from home to kick-off: teams, then kits, then the pre-match screens.
class PrepareForMatchMainState : public BHState {
public:
    void AddStates() override {
        AddState<SelectTeams>();
        AddState<SelectTeamsKits>();
        AddState<PreMatch>();
        SetInitialState<SelectTeams>();
    }
    void Enter() override;
    void Exit() override;
};

} // namespace frontend
