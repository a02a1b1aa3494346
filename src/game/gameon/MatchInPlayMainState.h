#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/ScopedSubscriptions.h"
#include "engine/math/Math.h"
#include "fsm/BState.h"

class MatchManager;
struct Shot;

namespace gameon {

// The match being played: score, clock and broadcasts on the in-play panel, the pause button, and
// the menus the match manager's half time, end of normal time and final whistle call for.
class MatchInPlayMainState : public BState {
public:
    void Initialize() override;
    void Enter() override;
    void Execute() override;
    void Exit() override;

    // The normal-time-over menu's continue button goes through this: on into extra time.
    engine::Event<> OnContinueToNormalTimeEvent;

private:
    void BroadcastStarted(std::string message);
    void BroadcastFinished();
    void HalfStarted();
    void HalfExhausted();
    void ClockTicked(int half, int minutes, int seconds);
    void GoalScored(std::string scoreLine);
    void HalfTimeReached(std::string message);
    void NormalTimeOver(std::string message);
    void NormalTimeOverLeft();
    void MatchOver(std::string message);
    void MatchOverLeft();
    void BallLaunched(float, float, engine::Vec3, engine::Vec3);
    void BallShot(const Shot&);

    engine::ScopedSubscriptions _listening;
    // The broadcast banner keeps following the match through pauses and half time.
    engine::ScopedSubscriptions _broadcasts;
    const MatchManager* _broadcastsOf = nullptr;
};

} // namespace gameon
