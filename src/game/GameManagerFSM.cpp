/*
 * Registers the six states of the game manager's machine, front end and match alike, then picks
 * the start-up state, which is among those just added, as the one to begin in.
 */
#include "game/GameManagerFSM.h"

#include "game/frontend/ExitMainState.h"
#include "game/frontend/HomeMainState.h"
#include "game/frontend/InitMainState.h"
#include "game/frontend/PrepareForMatchMainState.h"
#include "game/frontend/SettingsMainState.h"
#include "game/gameon/GameOnMainState.h"

void GameManagerFSM::AddStates() {
    AddState<frontend::InitMainState>();
    AddState<frontend::HomeMainState>();
    AddState<frontend::SettingsMainState>();
    AddState<frontend::PrepareForMatchMainState>();
    AddState<gameon::GameOnMainState>();
    AddState<frontend::ExitMainState>();
    SetInitialState<frontend::InitMainState>();
}
