/*
 * Chooses the text and the preparation of the half's broadcast from CurrentHalf, then hands over
 * to the kick-off wait.
 */
#include "match/management/states/matchon/BroadcastHalfStatus.h"

#include "fsm/IFSM.h"
#include "match/entities/Ball.h"
#include "match/management/MatchManager.h"
#include "match/management/states/matchon/WaitForKickOffToComplete.h"

namespace matchstates {

void BroadcastHalfStatus::Prepare(MatchManager& manager) {
    // The first half skips the repositioning; any value other than 1 gets it, and reads as the
    // second half in Message.
    if (manager.CurrentHalf == 1) return;
    if (Ball* ball = Ball::Instance()) ball->oyunculariBaslangicYerineKoy();
}

std::string BroadcastHalfStatus::Message(MatchManager& manager) const {
    return manager.CurrentHalf == 1 ? "First Half" : "Second Half";
}

void BroadcastHalfStatus::TimeUp() { Machine()->ChangeState<WaitForKickOffToComplete>(); }

} // namespace matchstates
