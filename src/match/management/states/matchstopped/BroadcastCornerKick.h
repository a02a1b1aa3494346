#pragma once
#include "match/management/states/BroadcastState.h"

namespace matchstates {

// The ball went out over the goal line off a defender: the whistle, "Corner Kick" for three seconds, then the
// corner.
class BroadcastCornerKick : public BroadcastState {
protected:
    float Duration() const override { return 3.0f; }
    std::string Message(MatchManager&) const override { return "Corner Kick"; }
    bool BlowsWhistle() const override { return true; }
    void TimeUp() override;
};

} // namespace matchstates
