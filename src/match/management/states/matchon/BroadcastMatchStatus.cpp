/*
 * Picks the period's text from the manager's CurrGameTime, where any value but NormalTime reads as
 * extra time, then moves on to the half's broadcast.
 */
#include "match/management/states/matchon/BroadcastMatchStatus.h"

#include "fsm/IFSM.h"
#include "match/management/MatchManager.h"
#include "match/management/states/matchon/BroadcastHalfStatus.h"

namespace matchstates {

std::string BroadcastMatchStatus::Message(MatchManager& manager) const {
    return manager.CurrGameTime == GameTimeEnum::NormalTime ? "Normal Time" : "Extra Time";
}

void BroadcastMatchStatus::TimeUp() { Machine()->ChangeState<BroadcastHalfStatus>(); }

} // namespace matchstates
