#include "match/ai/team/counterkick/PrepareForCounterKick.h"

#include "common/PlayerTypes.h"
#include "match/ai/team/CounterKickMainState.h"
#include "match/ai/team/SetPieceSupport.h"
#include "match/ai/team/TeamStateSupport.h"
#include "match/entities/Player.h"
#include "match/entities/Team.h"
#include "match/entities/TeamPlayer.h"

namespace team {

void PrepareForCounterKick::Enter() {
    BState::Enter();
    const Team& team = TeamOf(*this);
    auto* counterKick = RootOf(*this).GetState<CounterKickMainState>();
    // Who the team was doing (attacking or defending) says only roughly whose keeper has the ball:
    // after a corner both sides defend, and a keeper may catch the ball from his own side. The keeper
    // actually holding it decides.
    if (const Player* holder = GoalKeeperHoldingBall(team)) counterKick->GoalKeeperHasBall = holder == team.GoalKeeper();

    for (const auto& teamPlayer : team.Players)
        if (teamPlayer->Player->PlayerType() == PlayerTypes::InFieldPlayer) teamPlayer->Player->Invoke_OnInstructedToWait();

    if (counterKick->GoalKeeperHasBall) Machine()->ChangeState<AttackCounterKick>();
    else Machine()->ChangeState<DefendCounterKick>();
}

} // namespace team
