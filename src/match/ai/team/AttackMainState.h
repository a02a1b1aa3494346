#pragma once
#include "engine/math/Math.h"
#include "fsm/BState.h"

namespace team {

class CounterKickMainState;

// The team has the ball: the players go home, the home positions are pushed up the pitch with the
// ball on the AI ticks, and when nobody is on or expecting the ball the nearest player goes for it.
// Only the first attack of the match waits a short random delay (bounded by the attack tactic's
// transition speed) before pushing up.
class AttackMainState : public BState {
public:
    void Initialize() override;
    void Enter() override;
    void Execute() override;
    void ManualExecute() override;
    void Exit() override;

    bool CanAttack() const { return _canAttack; }
    float WaitTime() const { return _waitTime; }

private:
    void HandleGoalKeeperGainedBallControl();
    void HandleLostPossession();
    void HandleMessagedToStop();

    CounterKickMainState* _counterKickMainState = nullptr;
    bool _canAttack = false;
    float _waitTime = 0.0f;
    engine::Vec3 _originalFormationRootPosition{0, 0, 0};
};

} // namespace team
