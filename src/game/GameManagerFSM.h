#pragma once
#include "fsm/MonoFSM.h"
#include "game/GameManager.h"

// The game manager's machine: start-up, home, settings, the road to kick-off (teams, kits, pre-match),
// the match day and the exit dialog. It keeps running while the match scene replaces the front end's.
class GameManagerFSM : public MonoFSM<GameManager> {
public:
    void AddStates() override;
};
