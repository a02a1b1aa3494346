#pragma once
#include "fsm/BState.h"

class Player;
class TeamPlayer;

namespace team {

// Sends the keeper to take the goal kick and, once he has kicked, sends the team into attack and
// reports the goal kick. Only the first goal kick of the match waits before the keeper is sent: the
// wait is not re-armed. A keeper that leaves his goal kick without kicking is sent back to it.
class TakeGoalKick : public BState {
public:
    static constexpr float FirstGoalKickWait = 1.0f;

    void Enter() override;
    void Execute() override;
    void Exit() override;

    bool Executed() const { return executed; }
    float WaitTime() const { return waitTime; }

    // The goalkeeper taking the kick; the preparation fills it in.
    TeamPlayer* ControllingPlayer = nullptr;

private:
    void SendKeeperToTakeGoalKick();
    void HandleTakeGoalKick();

    bool _isListening = false;
    bool executed = false;
    float waitTime = FirstGoalKickWait;
    Player* _keeper = nullptr;
};

} // namespace team
