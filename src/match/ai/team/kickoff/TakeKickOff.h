#pragma once
#include "engine/core/Event.h"
#include "fsm/BState.h"

class TeamPlayer;

namespace team {

// Tells the taker to kick off and, once it has, sends the team into attack and reports the kick-off.
// Only the first kick-off of the match waits before the instruction: the wait is not re-armed.
class TakeKickOff : public BState {
public:
    static constexpr float FirstKickOffWait = 1.0f;

    void Enter() override;
    void Execute() override;
    void Exit() override;

    bool Executed() const { return executed; }
    float WaitTime() const { return waitTime; }

    // The kick-off taker; the preparation fills it in.
    TeamPlayer* ControllingPlayer = nullptr;
    // Holds the taker's kick-off instruction while the state runs.
    engine::Event<> InstructPlayerToTakeKickOff;

private:
    void HandleTakeKickOff();

    bool executed = false;
    float waitTime = FirstKickOffWait;
};

} // namespace team
