#pragma once
#include "match/ai/infield/InFieldPlayerFSM.h"
#include "match/ai/team/TeamFSM.h"
#include "match/entities/Player.h"
#include "match/entities/Team.h"

namespace scenetest {

// Runs and looks into a team's machine and its players' machines; a test fixture takes these on as
// its own.
struct TeamMachineProbe {
    // One AI tick of the team's machine, as its periodic routine runs it.
    static void Tick(const Team& team) { team.FSM->OnManualExecute(); }

    template <typename State>
    static bool TeamIn(const Team& team) {
        return team.FSM && team.FSM->IsCurrentState<State>();
    }
    // In main state Main with Sub as its current sub-state.
    template <typename Main, typename Sub>
    static bool TeamIn(const Team& team) {
        if (!TeamIn<Main>(team)) return false;
        return team.FSM->GetCurrentState<Main>()->template IsCurrentState<Sub>();
    }
    template <typename State>
    static bool PlayerIn(const Player* player) {
        const auto* machine = player->InFieldPlayerFSM();
        return machine && machine->IsCurrentState<State>();
    }
};

} // namespace scenetest
