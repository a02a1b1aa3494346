#pragma once
#include "fsm/BState.h"

class Team;

namespace team {

// Waits for the other side's goal kick, then defends.
class DefendGoalKick : public BState {
public:
    void Enter() override;
    void Exit() override;

private:
    void HandleOpponentTookGoalKick();

    bool _isListening = false;
    Team* _opponent = nullptr;
};

} // namespace team
