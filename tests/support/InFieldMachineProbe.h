#pragma once
#include <string>

#include "fsm/IFSM.h"
#include "match/ai/infield/InFieldPlayerFSM.h"
#include "match/entities/Player.h"
#include "match/entities/PlayerInfoWidget.h"

namespace scenetest {

// Looks into an outfield player's machine and the labels above his head; a test fixture takes these
// on as its own.
struct InFieldMachineProbe {
    static IFSM& Machine(const Player* player) { return *player->InFieldPlayerFSM(); }
    template <typename Main>
    static bool IsIn(const Player* player) {
        return Machine(player).IsCurrentState<Main>();
    }
    // In main state Main with Sub as its current sub-state.
    template <typename Main, typename Sub>
    static bool IsIn(const Player* player) {
        return Machine(player).IsCurrentState<Main>() &&
               Machine(player).GetCurrentState<Main>()->template IsCurrentState<Sub>();
    }
    static std::string StateOf(const Player* player) {
        const IState* state = Machine(player).CurrentState();
        return state ? state->StateName() : std::string("(none)");
    }
    // Puts a player straight into a state the normal way (exit the current one, enter the new one).
    template <typename State>
    static void Enter(const Player* player) {
        Machine(player).ChangeState<State>();
    }
    // Whether a label above a player's head is shown.
    static bool IsShown(const PlayerInfoWidget* widget) {
        return widget && widget->Root() && widget->Root()->activeSelf();
    }
};

} // namespace scenetest
