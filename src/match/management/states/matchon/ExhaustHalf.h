#pragma once
#include "common/MatchStatuses.h"
#include "engine/scene/Component.h"
#include "engine/math/Math.h"
#include "fsm/BState.h"

class Team;

namespace matchstates {

// The ball is in play and the clock runs. Play stops for a goal, a ball over a touch line or a goal
// line, the end of the half, or a pause; every stoppage stops the clock, and the next spell of play
// starts a fresh one whose first tick comes a whole period later.
class ExhaustHalf : public BState {
public:
    void Enter() override;
    void Exit() override;

    // The running clock routine.
    engine::CoroutineId _executingCoroutine = 0;

private:
    void Tick(int minutes, int seconds);
    void GoalScored();
    void BallOverTouchLine(engine::Vec3 position);
    void BallOverGoalLine(Team* team, engine::Vec3 position);
    void PauseRequested();
    void StopPlay(MatchStatuses status);
};

} // namespace matchstates
