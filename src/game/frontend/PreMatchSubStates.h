#pragma once
#include "fsm/BState.h"

namespace frontend {

// Both teams, half length and difficulty, with the way on to the match settings, team management
// and the match itself.
class PreMatchMatchInfo : public BState {
public:
    void Initialize() override;
    void Enter() override;
    void Exit() override;
};

// Difficulty, half length and radar for this match only.
class PreMatchMatchSettings : public BState {
public:
    void Initialize() override;
    void Enter() override;
    void Exit() override;
};

// Formation and tactics of the user's team (the computer's shown beside it, read only).
class PreMatchTeamManagement : public BState {
public:
    void Enter() override;
    void Exit() override;
};

} // namespace frontend
