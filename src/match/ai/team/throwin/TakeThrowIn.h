#pragma once
#include "engine/core/Event.h"
#include "fsm/BState.h"

class Player;
class TeamPlayer;

namespace team {

// Tells the thrower to throw and, on the team's AI ticks, sends team-mates to support spots. Once the
// thrower reports the ball on its way, every outfield player not receiving it goes home and the team
// attacks. A throw that reaches somebody before the thrower reports it (a short throw a team-mate
// controls, or one the other side wins) also ends the throw-in, with the side on the ball attacking.
// Only the first throw-in of the match waits before the instruction: the wait is not re-armed.
class TakeThrowIn : public BState {
public:
    static constexpr float FirstThrowInWait = 1.0f;

    void Enter() override;
    void Execute() override;
    void ManualExecute() override;
    void Exit() override;

    bool IsExecuted() const { return _isExecuted; }
    float WaitTime() const { return _waitTime; }

    // The thrower; the preparation fills it in.
    TeamPlayer* Thrower = nullptr;
    // Holds the thrower's throw-in instruction while the state runs.
    engine::Event<> InstructPlayerToTakeThrowIn;

private:
    void HandleTakeThrowIn();
    void HandleGainPossession();
    void HandleLostPossession();
    void Complete();

    bool _isListening = false;
    bool _isExecuted = false;
    float _waitTime = FirstThrowInWait;
    Player* _thrower = nullptr;
};

} // namespace team
