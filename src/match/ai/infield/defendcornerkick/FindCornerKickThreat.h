#pragma once
#include "fsm/BState.h"

class Player;

namespace infield {

// Looks for an attacker near the player's home position that no team-mate marks yet; with none, the
// player guards a point of the box instead.
class FindCornerKickThreat : public BState {
public:
    void Enter() override;

    // How near the player's home position an attacker must stand to be his to mark.
    static constexpr float ThreatRadius = 5.0f;

private:
    Player* FindThreat() const;
};

} // namespace infield
