#pragma once
#include "match/management/states/BroadcastState.h"

namespace matchstates {

// The ball went out over the goal line off an attacker: the whistle, "Goal Kick" for three seconds, then the goal
// kick.
class BroadcastGoalKick : public BroadcastState {
protected:
    float Duration() const override { return 3.0f; }
    std::string Message(MatchManager&) const override { return "Goal Kick"; }
    bool BlowsWhistle() const override { return true; }
    void TimeUp() override;
};

} // namespace matchstates
