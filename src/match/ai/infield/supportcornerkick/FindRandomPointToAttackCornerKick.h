#pragma once
#include "engine/math/Math.h"
#include "fsm/BState.h"
#include "match/ai/infield/positioning/CornerKickPoints.h"

namespace infield {

// Picks a free point of the support region near the player's home position, or stays out of the box
// this time: always for a player who does not join corners, otherwise now and then.
class FindRandomPointToAttackCornerKick : public BState {
public:
    void Enter() override;

    // The share of picks on which a player who joins corners stays where he is.
    static constexpr float StayOutChance = 0.3f;

private:
    CornerKickPoints _cornerKickSupportMeshVertices;
    engine::Vec3 _target{0, 0, 0};
};

} // namespace infield
