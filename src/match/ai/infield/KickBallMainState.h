#pragma once
#include "fsm/BHState.h"
#include "match/ai/infield/kickball/CheckKickType.h"
#include "match/ai/infield/kickball/PassBall.h"
#include "match/ai/infield/kickball/RecoverFromKick.h"
#include "match/ai/infield/kickball/RotateToFaceTarget.h"
#include "match/ai/infield/kickball/ShootBall.h"

namespace infield {

// Playing the chosen pass or shot: turn to the target, kick at the animation's kick moment, recover.
class KickBallMainState : public BHState {
public:
    void AddStates() override {
        AddState<CheckKickType>();
        AddState<PassBall>();
        AddState<RecoverFromKick>();
        AddState<RotateToFaceTarget>();
        AddState<ShootBall>();
        SetInitialState<RotateToFaceTarget>();
    }

    void Enter() override;
    void Exit() override;

private:
    void HandleInstructedToWait();
};

} // namespace infield
