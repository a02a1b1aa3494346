/*
 * Chooses a defender's job at a corner as soon as it is entered: mark an unclaimed opponent near
 * his home position, or else look for a point to guard.
 */
#include "match/ai/infield/defendcornerkick/FindCornerKickThreat.h"

#include "engine/scene/Transform.h"
#include "fsm/IFSM.h"
#include "match/ai/infield/InFieldStateSupport.h"
#include "match/ai/infield/defendcornerkick/FindRandomPointToDefendCornerKick.h"
#include "match/ai/infield/defendcornerkick/PickOutCornerKickThreat.h"
#include "match/entities/Player.h"

namespace infield {

void FindCornerKickThreat::Enter() {
    BState::Enter();
    if (Player* threat = FindThreat()) {
        // Set before the change, because PickOutCornerKickThreat claims its Threat on entry.
        Machine()->GetState<PickOutCornerKickThreat>()->Threat = threat;
        Machine()->ChangeState<PickOutCornerKickThreat>();
        return;
    }
    Machine()->ChangeState<FindRandomPointToDefendCornerKick>();
}

Player* FindCornerKickThreat::FindThreat() const {
    const Player& owner = OwnerOf(*this);
    const engine::Transform* home = owner.HomePosition();
    // A player without a home position searches around where he stands.
    const engine::Vec3 homePosition = home ? home->position() : owner.Position();
    for (Player* opponent : owner.OppositionMembers()) {
        if (!opponent) continue;
        if (!Player::IsPositionWithinDistance(homePosition, opponent->Position(), ThreatRadius)) continue;
        if (opponent->IsPickedOut(&owner)) continue;
        // The first match in list order wins, not the nearest.
        return opponent;
    }
    return nullptr;
}

} // namespace infield
