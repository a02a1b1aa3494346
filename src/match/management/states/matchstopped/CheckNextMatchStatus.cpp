/*
 * Routes a stopped match to its next state in a single decision made on entry. The status, the
 * half, the kind of time and the goals are read from the manager just once, so they must be up to
 * date before this state starts. Restarts map straight to their broadcasts, while an exhausted
 * half also depends on the other three values.
 */
#include "match/management/states/matchstopped/CheckNextMatchStatus.h"

#include "fsm/IFSM.h"
#include "match/entities/Team.h"
#include "match/management/MatchManager.h"
#include "match/management/states/MatchState.h"
#include "match/management/states/matchstopped/BroadcastCornerKick.h"
#include "match/management/states/matchstopped/BroadcastGoalKick.h"
#include "match/management/states/matchstopped/BroadcastGoalScored.h"
#include "match/management/states/matchstopped/BroadcastHalfTimeStatus.h"
#include "match/management/states/matchstopped/BroadcastNormalTimeIsOver.h"
#include "match/management/states/matchstopped/BroadcastThrowIn.h"
#include "match/management/states/matchstopped/TriggerMatchOver.h"

namespace matchstates {

void CheckNextMatchStatus::Enter() {
    BState::Enter();
    MatchManager& manager = ManagerOf(*this);
    switch (manager.MatchStatus) {
    case MatchStatuses::CornerKick:
        Machine()->ChangeState<BroadcastCornerKick>();
        return;
    case MatchStatuses::GoalKick:
        Machine()->ChangeState<BroadcastGoalKick>();
        return;
    case MatchStatuses::GoalScored:
        Machine()->ChangeState<BroadcastGoalScored>();
        return;
    case MatchStatuses::ThrowIn:
        Machine()->ChangeState<BroadcastThrowIn>();
        return;
    // After the second half of normal time 1-1 leads to BroadcastNormalTimeIsOver and 2-1 to
    // TriggerMatchOver; in extra time 1-1 leads to TriggerMatchOver too. If either team is
    // missing, level is false and the match ends.
    case MatchStatuses::HalfExhausted:
        if (manager.CurrentHalf == 1) {
            Machine()->ChangeState<BroadcastHalfTimeStatus>();
        } else if (manager.CurrentHalf == 2) {
            // Extra time ends the match whatever the score; a level score after normal time goes on to
            // the choice of extra time.
            const bool level = manager.TeamAway && manager.TeamHome && manager.TeamAway->Goals == manager.TeamHome->Goals;
            if (manager.CurrGameTime == GameTimeEnum::NormalTime && level)
                Machine()->ChangeState<BroadcastNormalTimeIsOver>();
            else
                Machine()->ChangeState<TriggerMatchOver>();
        }
        return;
    case MatchStatuses::CounterKick:
        return;
    }
}

} // namespace matchstates
