#pragma once
#include <memory>
#include <vector>

#include "fsm/BHState.h"
#include "game/data/SettingsDto.h"
#include "game/data/TeamDto.h"
#include "game/frontend/InitSubStates.h"

namespace frontend {

// Start-up: the loading screen while the team table and the settings are read, then "touch to
// continue" until the player touches the screen, then home.
class InitMainState : public BHState {
public:
    void AddStates() override {
        AddState<LoadDataFromSource>();
        AddState<InitializeDataDependentEntities>();
        AddState<WaitForContinueInstruction>();
        SetInitialState<LoadDataFromSource>();
    }
    void Enter() override;
    void Exit() override;

    // What start-up found, handed from loading to the game manager.
    const std::shared_ptr<SettingsDto>& Settings() const { return _settings; }
    void SetSettings(std::shared_ptr<SettingsDto> value) { _settings = std::move(value); }
    const std::vector<std::shared_ptr<TeamDto>>& TeamsData() const { return _teamsData; }
    void SetTeamsData(std::vector<std::shared_ptr<TeamDto>> value) { _teamsData = std::move(value); }

private:
    std::shared_ptr<SettingsDto> _settings;
    std::vector<std::shared_ptr<TeamDto>> _teamsData;
};

} // namespace frontend
