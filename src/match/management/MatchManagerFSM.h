#pragma once
#include "fsm/MonoFSM.h"
#include "match/management/MatchManager.h"

// The match manager's machine: waiting for the game flow, setting both teams up, the match itself
// (broadcasts, restarts, play, stoppages, pause) and the final whistle.
class MatchManagerFSM : public MonoFSM<MatchManager> {
public:
    void AddStates() override;
};
