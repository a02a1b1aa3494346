#pragma once
#include "engine/math/Math.h"
#include "fsm/BState.h"

class Player;

namespace infield {

// Runs to just goal-side of the attacker it marks at the corner, having claimed him; drops him as
// soon as a team-mate claims him instead.
class PickOutCornerKickThreat : public BState {
public:
    void Enter() override;
    void Execute() override;
    void ManualExecute() override;
    void Exit() override;

    // Where a defender stands to mark `threat`: between him and the defender's goal, the two radii
    // plus `extraGap` from him.
    static engine::Vec3 MarkingPosition(const Player& defender, const Player& threat, float extraGap);

    // The largest extra gap a marker keeps at a corner.
    static constexpr float MaxThreatTrackDistance = 0.25f;

    // The opponent to mark.
    Player* Threat = nullptr;

private:
    void Aim();

    float _threatTrackDistance = 0.0f;
    engine::Vec3 _target{0, 0, 0};
};

} // namespace infield
