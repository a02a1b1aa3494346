#pragma once
#include "engine/math/Math.h"
#include "fsm/BHState.h"
#include "match/ai/infield/pickoutthreat/SteerToThreat.h"
#include "match/ai/infield/pickoutthreat/WaitAtThreatPosition.h"

class Player;

namespace infield {

// Marking an opponent while the other team has the ball; the marked player's own support spot is
// claimed for as long as this lasts, so no team-mate marks the same man.
class PickOutThreatMainState : public BHState {
public:
    void AddStates() override {
        AddState<SteerToThreat>();
        AddState<WaitAtThreatPosition>();
        SetInitialState<SteerToThreat>();
    }

    void Enter() override;
    void ManualExecute() override;
    void Exit() override;

    // Where `marker` stands to mark `threat` with the ball at `ballPosition`: in the threat's path to
    // the marker's goal when the threat is goal-side of the ball, otherwise in the passing lane from
    // the ball. The gap is the two radii plus the threat-track distance, shrinking as the ball moves
    // away from the marker's goal (full gap with the ball on the goal line, none 90 up the pitch).
    static engine::Vec3 MarkingPosition(const Player& marker, const Player& threat, const engine::Vec3& ballPosition);

    // The opponent to mark; whoever sends the player here fills it in first.
    Player* Threat = nullptr;

private:
    void HandleBecameTheClosestPlayerToBall();
    void HandleTeamGainedPossession();
    void HandleInstructedToWait();

    // Aims both sub-states at the marking position, at the speed the run there needs.
    void UpdateTarget();
    void ClaimThreat();
    void ReleaseThreat();
};

} // namespace infield
