#pragma once
#include "fsm/MonoFSM.h"
#include "match/entities/Team.h"

// The team's machine: set-up, kick-off, attack, defence, waiting while play is stopped, and the set
// pieces. Decisions run on the manual tick, once every AiUpdateFrequency seconds of the team.
class TeamFSM : public MonoFSM<Team> {
public:
    void AddStates() override;
};
