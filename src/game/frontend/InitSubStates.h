#pragma once
#include "fsm/BState.h"

namespace frontend {

// Reads the team table and the settings file (the defaults when it gives nothing), then moves on.
class LoadDataFromSource : public BState {
public:
    void Enter() override;
};

// Makes what was loaded the game manager's and starts the sound manager from the settings.
class InitializeDataDependentEntities : public BState {
public:
    void Enter() override;
    void Exit() override;
};

// "Touch to continue": the first touch goes home.
class WaitForContinueInstruction : public BState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;
};

} // namespace frontend
