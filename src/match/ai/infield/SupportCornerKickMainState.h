#pragma once
#include "engine/math/Math.h"
#include "fsm/BHState.h"
#include "match/ai/infield/supportcornerkick/FindRandomPointToAttackCornerKick.h"
#include "match/ai/infield/supportcornerkick/SteerToAttackCornerKickPoint.h"
#include "match/ai/infield/supportcornerkick/WaitAtAttackCornerKickPoint.h"

namespace infield {

// Attacking a corner: take up a free point of the support region and wait for the cross.
class SupportCornerKickMainState : public BHState {
public:
    void AddStates() override {
        AddState<FindRandomPointToAttackCornerKick>();
        AddState<SteerToAttackCornerKickPoint>();
        AddState<WaitAtAttackCornerKickPoint>();
        SetInitialState<FindRandomPointToAttackCornerKick>();
    }

    void Enter() override;
    void Exit() override;

private:
    void HandleInstructedToGoToHome();
    void HandleInstructedToReceiveBall(float ballTime, engine::Vec3 position);
    void HandleInstructedToWait();
};

} // namespace infield
