#pragma once
#include "engine/math/Math.h"
#include "fsm/BHState.h"
#include "match/ai/infield/receiveball/SteerToReceiveTarget.h"
#include "match/ai/infield/receiveball/WaitForBallAtReceiveTarget.h"

namespace infield {

// A pass is on its way: run to where it arrives (or cut it off) and take it when it comes within
// reach. A ball that does not come within the flight time and 5 s more is chased instead.
class ReceiveBallMainState : public BHState {
public:
    void AddStates() override {
        AddState<SteerToReceiveTarget>();
        AddState<WaitForBallAtReceiveTarget>();
        SetInitialState<SteerToReceiveTarget>();
    }

    // Called by the state that heard the pass announced, before it enters this one: the pass arrives
    // at `position` after `ballTime` seconds.
    void SetSteeringTarget(float ballTime, const engine::Vec3& position);

    void Enter() override;
    void Execute() override;
    void ManualExecute() override;
    void Exit() override;

    // The grace added to the flight time before the receiver gives up waiting.
    static constexpr float ExtraWaitTime = 5.0f;

private:
    void HandleTeamLostControl();
    void HandleInstructedToWait();

    // Seconds the receiver still waits for the ball.
    float _ballTime = 0.0f;
};

} // namespace infield
