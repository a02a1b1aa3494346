#pragma once
#include "engine/math/Math.h"
#include "fsm/BState.h"
#include "match/ai/infield/positioning/CornerKickPoints.h"

namespace infield {

// With nobody to mark, picks a free point of the box the attackers gather in, near the player's
// home position, or now and then stays put.
class FindRandomPointToDefendCornerKick : public BState {
public:
    void Enter() override;

    // The share of picks on which the player stays where he is.
    static constexpr float StayPutChance = 0.3f;

private:
    CornerKickPoints _cornerKickDefendMeshVertices;
    engine::Vec3 _target{0, 0, 0};
};

} // namespace infield
