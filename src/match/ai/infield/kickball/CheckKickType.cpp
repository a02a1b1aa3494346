/*
 * Reads the KickDecision stored on the player and changes to PassBall or ShootBall on entry; with
 * any other value the player stays in this state.
 */
#include "match/ai/infield/kickball/CheckKickType.h"

#include "common/KickDecisions.h"
#include "match/ai/infield/InFieldStateSupport.h"
#include "match/ai/infield/kickball/PassBall.h"
#include "match/ai/infield/kickball/ShootBall.h"
#include "match/entities/Player.h"

namespace infield {

void CheckKickType::Enter() {
    BState::Enter();
    switch (OwnerOf(*this).KickDecision) {
    case KickDecisions::Pass:
        Machine()->ChangeState<PassBall>();
        break;
    case KickDecisions::Shot:
        Machine()->ChangeState<ShootBall>();
        break;
    default:
        break;
    }
}

} // namespace infield
