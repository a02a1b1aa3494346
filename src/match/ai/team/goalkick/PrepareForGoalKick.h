#pragma once
#include "fsm/BState.h"

class Team;

namespace team {

class TakeGoalKick;

// Lines both sides up for a goal kick. The taking side puts the ball on the goal-kick spot on the side
// where it went out, its players a quarter of the way from their defending to their attacking points
// and its keeper just behind the ball, and moves on to the kick at once. The other side waits a moment
// for that, then lines up further forward (0.65 of the way).
class PrepareForGoalKick : public BState {
public:
    static constexpr float TakingSideRatio = 0.25f;
    static constexpr float DefendingSideRatio = 0.65f;
    static constexpr float DefendingSideWait = 0.1f;

    void Initialize() override;
    void Enter() override;
    void Execute() override;

    bool IsWaitingForAttackingTeamToFinishSetup() const { return _waitForAttackingTeamToFinishSetup; }
    float WaitTime() const { return _waitTime; }

private:
    void PlaceBall(const Team& team);
    void PlaceGoalKeeper(Team& team);

    TakeGoalKick* _takeGoalKick = nullptr;
    bool _waitForAttackingTeamToFinishSetup = false;
    float _waitTime = 0.0f;
};

} // namespace team
