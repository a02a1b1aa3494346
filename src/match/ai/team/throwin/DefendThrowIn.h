#pragma once
#include "fsm/BState.h"

class Team;

namespace team {

// Marks the other side while it takes the throw: on the team's AI ticks the free defenders pick out
// the opponents nearest the own goal. When the throw is taken every outfield player goes home and the
// team defends (or attacks, should one of its players already have won the ball).
class DefendThrowIn : public BState {
public:
    void Enter() override;
    void ManualExecute() override;
    void Exit() override;

private:
    void HandleOpponentTookThrowIn();

    bool _isListening = false;
    Team* _opponent = nullptr;
};

} // namespace team
