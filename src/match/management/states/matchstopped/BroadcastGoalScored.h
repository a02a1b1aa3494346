#pragma once
#include "match/management/states/BroadcastState.h"

namespace matchstates {

// A goal: both sides' players go back to their starting spots, the whistle and "Goal" for three seconds, then the
// kick-off of the side that conceded.
class BroadcastGoalScored : public BroadcastState {
protected:
    float Duration() const override { return 3.0f; }
    std::string Message(MatchManager&) const override { return "Goal"; }
    bool BlowsWhistle() const override { return true; }
    void Prepare(MatchManager&) override;
    void TimeUp() override;
};

} // namespace matchstates
