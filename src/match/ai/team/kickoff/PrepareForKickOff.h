#pragma once
#include "fsm/BState.h"

class Team;

namespace team {

class TakeKickOff;

// Lines the team up in its kick-off positions, records the players' starting spots for the halves,
// and hands over to the taking or the waiting side of the kick-off.
class PrepareForKickOff : public BState {
public:
    void Initialize() override;
    void Enter() override;

private:
    // Only the first kick-off of each player's number writes the spots, so a later kick-off does not
    // overwrite the first-half starting spots.
    static void RecordStartingSpots(const Team& team);
    // The last of the eleven stands just in front of the centre spot, facing like the team's
    // kick-off reference.
    void PlaceKickOffTaker(Team& team);

    TakeKickOff* _takeKickOff = nullptr;
};

} // namespace team
