#pragma once
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class Player;

// A point on the pitch that one player at a time can claim: a team's spots are where its players run
// to offer a pass, and the spot on every player's own object is claimed by the defender marking him.
class SupportSpot : public engine::Component {
public:
    void SetIsPickedOut(Player* player) {
        _isPickedOut = true;
        Owner = player;
    }
    void SetIsNotPickedOut() {
        _isPickedOut = false;
        Owner = nullptr;
    }
    // Taken by somebody other than `player`: a spot never blocks its own claimant, and with no player
    // given it tells whether anybody holds it.
    bool IsPickedOut(const Player* player = nullptr) const { return _isPickedOut && Owner != player; }

    engine::Vec3 Position() const;
    void SetPosition(const engine::Vec3& position);

    Player* Owner = nullptr;

private:
    bool _isPickedOut = false;
};
