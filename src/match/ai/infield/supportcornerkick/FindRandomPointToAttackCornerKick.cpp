/*
 * Draws a free point from the support region and hands it to SteerToAttackCornerKickPoint, or goes
 * straight to the wait when the player stays out or no point qualifies. Both outcomes are settled
 * within Enter, so the state needs no Execute.
 */
#include "match/ai/infield/supportcornerkick/FindRandomPointToAttackCornerKick.h"

#include "engine/core/Random.h"
#include "fsm/IFSM.h"
#include "match/ai/infield/InFieldStateSupport.h"
#include "match/ai/infield/supportcornerkick/SteerToAttackCornerKickPoint.h"
#include "match/ai/infield/supportcornerkick/WaitAtAttackCornerKickPoint.h"
#include "match/entities/Player.h"

namespace infield {

void FindRandomPointToAttackCornerKick::Enter() {
    BState::Enter();
    const Player& owner = OwnerOf(*this);
    _cornerKickSupportMeshVertices.LoadOnce(owner.PitchRegions().CornerKickSupportRegion);

    const bool staysOut = !owner.CanJoinCornerKick() || engine::Random::value() <= StayOutChance;
    const std::optional<engine::Vec3> point =
        staysOut ? std::nullopt : _cornerKickSupportMeshVertices.DrawFreePoint(owner);
    if (!point) {
        Machine()->ChangeState<WaitAtAttackCornerKickPoint>();
        return;
    }
    _target = *point;
    // The target has to be written before the change of state, because the run aims at it in its
    // own Enter.
    Machine()->GetState<SteerToAttackCornerKickPoint>()->Target = _target;
    Machine()->ChangeState<SteerToAttackCornerKickPoint>();
}

} // namespace infield
