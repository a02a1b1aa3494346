#pragma once
#include <optional>

#include "engine/math/Math.h"
#include "fsm/BState.h"
#include "match/entities/Pass.h"
#include "match/entities/Shot.h"

namespace infield {

// The user on the ball: the stick turns the dribbler (who always runs forward), X plays a short pass
// and N a long one in the stick's direction (or straight ahead), M shoots.
class ManualControl : public BState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

private:
    // True when a pass or shot was asked for this frame (whether or not one was found).
    bool HandleKickKeys(const engine::Vec3& stick);
    void Dribble(const engine::Vec3& stick);
    void Kick();

    std::optional<::Pass> _pass;
    std::optional<::Shot> _shot;
};

} // namespace infield
