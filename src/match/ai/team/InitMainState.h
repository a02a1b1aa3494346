#pragma once
#include "fsm/BState.h"

class Formation;
class Team;

namespace team {

// Sets the team up for the match: its own copy of the formation, the eleven players with their
// formation points, the substitutes, and the wiring of team, player, ball and goalkeeper events.
// Raises the team's OnInit when done, then waits for the first kick-off message.
class InitMainState : public BState {
public:
    void Enter() override;
    void Exit() override;

private:
    void SetUpTeam(Team& team);
    Formation* InstantiateFormation(Team& team);
    void BuildFirstEleven(Team& team, Formation& formation);
    void WirePlayers(Team& team);

    void HandleMessagedToTakeKickOff();
    void HandleOppFinishedInit();
};

} // namespace team
