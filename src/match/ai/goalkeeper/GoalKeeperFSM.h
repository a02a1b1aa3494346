#pragma once
#include "fsm/MonoFSM.h"
#include "match/entities/Player.h"

// A goalkeeper's machine: it keeps the goal, saves, and puts the ball back into play, driven by the
// same player instructions as the outfield players.
class GoalKeeperFSM : public MonoFSM<Player> {
public:
    void AddStates() override;
};
