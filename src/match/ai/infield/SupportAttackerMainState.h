#pragma once
#include "engine/math/Math.h"
#include "fsm/BHState.h"
#include "match/ai/infield/supportattacker/SteerToSupportSpot.h"
#include "match/ai/infield/supportattacker/WaitAtSupportSpot.h"

class Player;
class SupportSpot;

namespace infield {

// Offering a pass to the team-mate on the ball from a support spot near it. The spot is claimed for
// as long as the player is here, so the team hands it to nobody else.
class SupportAttackerMainState : public BHState {
public:
    void AddStates() override {
        AddState<SteerToSupportSpot>();
        AddState<WaitAtSupportSpot>();
        SetInitialState<SteerToSupportSpot>();
    }

    void Enter() override;
    void ManualExecute() override;
    void Exit() override;

    // The team-mate with the ball; set by whoever sends the player here.
    Player* ControllingPlayer = nullptr;
    // The spot to occupy, set likewise.
    ::SupportSpot* SupportSpot = nullptr;

private:
    void HandleBecameTheClosestPlayerToBall();
    void HandleGoToSupportSpot(Player* controllingPlayer, ::SupportSpot* supportSpot);
    void HandleInstructedToReceiveBall(float ballTime, engine::Vec3 position);
    void HandleNoSupportSpotFound();
    void HandleTeamLostControl();
    void HandleInstructedToWait();

    // Aims both sub-states at the spot, at the speed the run there needs.
    void UpdateTarget();
    bool IsSpotWithinWanderRadius() const;
    void ClaimSpot();
    void ReleaseSpot();
};

} // namespace infield
