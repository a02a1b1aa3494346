#pragma once
#include "fsm/BState.h"

class Player;

namespace infield {

// Taking the kick-off from the centre spot: all of it happens the moment the player is told to, and
// the taker turns for home straight after.
class TakeKickOffMainState : public BState {
public:
    void Enter() override;

    // The team-mate the kick-off is aimed at is one of those within this distance.
    static constexpr float ReceiverRadius = 20.0f;

private:
    // A team-mate within the receiver radius; the nearest one when nobody is that close.
    Player* ChooseReceiver() const;
};

} // namespace infield
