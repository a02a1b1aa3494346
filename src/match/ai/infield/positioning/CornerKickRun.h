#pragma once
#include "engine/math/Math.h"
#include "fsm/BState.h"

namespace infield {

// At a corner, the jog to a chosen place in the box.
class CornerKickRun : public BState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

    // Where to run.
    engine::Vec3 Target{0, 0, 0};

protected:
    // reaimEveryFrame: the run is aimed at the target again on every frame, not only when it starts.
    explicit CornerKickRun(bool reaimEveryFrame) : _reaimEveryFrame(reaimEveryFrame) {}

    // Changes to the sibling that waits at the place.
    virtual void ChangeToWait() = 0;

private:
    void Aim();

    bool _reaimEveryFrame;
};

} // namespace infield
