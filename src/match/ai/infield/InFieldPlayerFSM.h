#pragma once
#include "fsm/MonoFSM.h"
#include "match/entities/Player.h"

// An outfield player's machine. The team never moves the player itself: it raises instructions on
// the player, and whichever state is current answers them. Decisions run on the manual tick, once
// every AiUpdateFrequency seconds set by the player's initialisation.
class InFieldPlayerFSM : public MonoFSM<Player> {
public:
    void AddStates() override;
};
