#pragma once
#include "engine/math/Math.h"
#include "fsm/BHState.h"
#include "match/ai/infield/gotohome/SteerToHome.h"
#include "match/ai/infield/gotohome/WaitAtHome.h"

class Player;
class SupportSpot;

namespace infield {

class PickOutThreatMainState;
class SupportAttackerMainState;

// Walking back to the home position the team keeps moving with the ball, then waiting there. From
// here the player is sent to chase, receive, support or mark.
class GoToHomeMainState : public BHState {
public:
    void AddStates() override {
        AddState<SteerToHome>();
        AddState<WaitAtHome>();
        SetInitialState<SteerToHome>();
    }

    void Initialize() override;
    void Enter() override;
    void Exit() override;

private:
    void HandleBecameTheClosestPlayerToBall();
    void HandleInstructedToReceiveBall(float ballTime, engine::Vec3 position);
    void HandleGoToSupportSpot(Player* controllingPlayer, SupportSpot* supportSpot);
    void HandleTrackThreat(Player* threat);
    void HandleInstructedToWait();

    PickOutThreatMainState* _pickOutThreatMainState = nullptr;
    SupportAttackerMainState* _supportAttackerMainState = nullptr;
};

} // namespace infield
