#pragma once
#include <optional>

#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "fsm/BState.h"

class Player;
class TeamPlayer;

namespace team {

// Sends the team-mates into the box, tells the taker to cross and, once he has, waits for the ball's
// flight before the team drops into defence (it attacks again as soon as one of its players has the
// ball) and reports the corner. Only the first corner of the match waits before the instruction; after
// a kick the countdown holds the flight time, which is spent by the time of the next corner.
class TakeCornerKick : public BState {
public:
    static constexpr float FirstCornerKickWait = 1.0f;
    // The most added to the flight time before the team moves on.
    static constexpr float FlightTimeMargin = 0.05f;

    void Enter() override;
    void Execute() override;
    void Exit() override;

    bool IsExecuted() const { return isExecuted; }
    bool IsCornerKickTaken() const { return isCornerKickTaken; }
    float WaitTime() const { return waitTime; }

    // The taker; the preparation fills it in.
    TeamPlayer* Taker = nullptr;
    // Holds the taker's corner instruction while the state runs.
    engine::Event<> InstructPlayerToTakeCornerKick;

private:
    void HandleTakeCornerKick(float ballTime, std::optional<engine::Vec3> position, Player* receiver);

    bool _isListening = false;
    bool isExecuted = false;
    bool isCornerKickTaken = false;
    float waitTime = FirstCornerKickWait;
    Player* _taker = nullptr;
};

} // namespace team
