#include "match/management/states/matchstopped/SwitchSides.h"

#include "engine/scene/Transform.h"
#include "match/entities/Team.h"
#include "match/management/MatchManager.h"
#include "match/management/states/MatchState.h"
#include "match/management/states/matchon/BroadcastHalfStatus.h"

namespace matchstates {

void SwitchSides::Enter() {
    BState::Enter();
    MatchManager& manager = ManagerOf(*this);
    manager.CurrentHalf = 2;
    manager.NextStopTime += manager.CurrGameTime == GameTimeEnum::NormalTime ? manager.NormalTimeHalfLength
                                                                             : manager.ExtraTimeHalfLength;
    if (manager.RootTeam) {
        // Turned in its own frame by its own angles plus half a turn about the vertical. The scene
        // builds the teams' parent unturned, so at half time of normal time this is exactly half a
        // turn; at half time of extra time it turns by a whole one, and the sides keep the ends of the
        // second half, as the players' starting spots (chosen by the minute) expect.
        const engine::Vec3 angles = manager.RootTeam->eulerAngles();
        manager.RootTeam->Rotate(angles + engine::Vec3(0.0f, 180.0f, 0.0f));
    }
    for (Team* team : {manager.TeamAway, manager.TeamHome})
        if (team) team->HasKickOff = !team->HasInitialKickOff;
    MatchOnMachine(*this).ChangeState<BroadcastHalfStatus>();
}

} // namespace matchstates
