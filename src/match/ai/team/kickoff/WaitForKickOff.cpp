/*
 * Listens to the opponent's kick-off event between Enter and Exit and switches the root machine to
 * defending when it fires; with no opponent nothing is subscribed, and this state starts no change
 * itself.
 */
#include "match/ai/team/kickoff/WaitForKickOff.h"

#include "match/ai/team/DefendMainState.h"
#include "match/ai/team/TeamStateSupport.h"
#include "match/entities/Team.h"

namespace team {

void WaitForKickOff::Enter() {
    BState::Enter();
    if (Team* opponent = TeamOf(*this).Opponent())
        opponent->OnTakeKickOff.Add<&WaitForKickOff::HandleOpponentTookKickOff>(this);
}

void WaitForKickOff::Exit() {
    BState::Exit();
    if (Team* opponent = TeamOf(*this).Opponent())
        opponent->OnTakeKickOff.Remove<&WaitForKickOff::HandleOpponentTookKickOff>(this);
}

void WaitForKickOff::HandleOpponentTookKickOff() { RootOf(*this).ChangeState<DefendMainState>(); }

} // namespace team
