/*
 * Gives a defender with nobody to mark either a free point to run to or a wait where he stands. It
 * decides on entry and leaves at once; WaitAtDefendCornerKickPoint can lead back here for another
 * draw.
 */
#include "match/ai/infield/defendcornerkick/FindRandomPointToDefendCornerKick.h"

#include "engine/core/Random.h"
#include "fsm/IFSM.h"
#include "match/ai/infield/InFieldStateSupport.h"
#include "match/ai/infield/defendcornerkick/SteerToDefendCornerKickPoint.h"
#include "match/ai/infield/defendcornerkick/WaitAtDefendCornerKickPoint.h"
#include "match/entities/Player.h"

namespace infield {

void FindRandomPointToDefendCornerKick::Enter() {
    BState::Enter();
    const Player& owner = OwnerOf(*this);
    // The attackers' region: the one of the opposing side.
    if (!_cornerKickDefendMeshVertices.IsLoaded()) {
        const std::vector<Player*>& opponents = owner.OppositionMembers();
        const Player* first = opponents.empty() ? nullptr : opponents.front();
        // The region is taken from the first opponent, or is null when there is none.
        _cornerKickDefendMeshVertices.LoadOnce(first ? first->PitchRegions().CornerKickSupportRegion : nullptr);
    }

    const bool staysPut = engine::Random::value() <= StayPutChance;
    // No point is drawn when he stays put, about 3 times in 10. Finding no free point ends the
    // same way, in the wait.
    const std::optional<engine::Vec3> point =
        staysPut ? std::nullopt : _cornerKickDefendMeshVertices.DrawFreePoint(owner);
    if (!point) {
        Machine()->ChangeState<WaitAtDefendCornerKickPoint>();
        return;
    }
    _target = *point;
    Machine()->GetState<SteerToDefendCornerKickPoint>()->Target = _target;
    Machine()->ChangeState<SteerToDefendCornerKickPoint>();
}

} // namespace infield
