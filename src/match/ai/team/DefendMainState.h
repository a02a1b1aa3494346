#pragma once
#include "fsm/BState.h"

class TeamPlayer;

namespace team {

class CounterKickMainState;

// The other team has the ball: the players go home, and on the AI ticks the nearest player is sent
// after the ball and the home positions drop back as the ball moves away from the opponent's goal.
// Only the first defence of the match waits a short random delay (bounded by the defend tactic's
// transition speed) before acting.
class DefendMainState : public BState {
public:
    void Initialize() override;
    void Enter() override;
    void Execute() override;
    void ManualExecute() override;
    void Exit() override;

    bool CanDefend() const { return _canDefend; }
    float WaitTime() const { return _waitTime; }
    // The player last told that he is the closest to the ball; null until the first tick.
    TeamPlayer* ClosestPlayerToBall() const { return _closestPlayerToBall; }

private:
    void SendClosestPlayerToBall();

    void HandleGainPossession();
    void HandleGoalKeeperGainedBallControl();
    void HandleMessagedToStop();

    CounterKickMainState* _counterKickMainState = nullptr;
    bool _canDefend = false;
    float _waitTime = 0.0f;
    TeamPlayer* _closestPlayerToBall = nullptr;
};

} // namespace team
