#pragma once
#include <memory>

#include "fsm/BState.h"

class Team;
class InGameTeamDto;
class MatchDifficultyTeamParam;

namespace matchstates {

// Sets both teams up with their difficulty values and match-day records, tosses for the kick-off,
// arms the clock for the first half and wakes the teams; moves on once both have reported back.
// The teams' objects must still be inactive when this runs: waking them is what starts their set-up.
class Initialize : public BState {
public:
    void Enter() override;
    void Exit() override;

    // Teams that have reported their set-up.
    int _finishedInitializedTeamCount = 0;

private:
    void TeamFinishedInit();
    static void InitTeam(Team& team, const MatchDifficultyTeamParam& params, std::shared_ptr<InGameTeamDto> data);
};

} // namespace matchstates
