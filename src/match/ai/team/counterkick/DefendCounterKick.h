#pragma once
#include "fsm/BState.h"

class Player;

namespace team {

// The other keeper holds the ball: the team drops back to its defending positions and goes home, and
// defends once the keeper has thrown the ball.
class DefendCounterKick : public BState {
public:
    static constexpr float PushUpFieldFactor = -0.35f;

    void Enter() override;
    void Exit() override;

private:
    void HandlePutBallBackIntoPlay();

    bool _isListening = false;
    float _lengthPitch = 90.0f;
    Player* _opponentGoalKeeper = nullptr;
};

} // namespace team
