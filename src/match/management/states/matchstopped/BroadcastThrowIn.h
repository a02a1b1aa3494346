#pragma once
#include "match/management/states/BroadcastState.h"

namespace matchstates {

// The ball is out over a touch line: the whistle, "Throw In" for three seconds, then the throw-in.
class BroadcastThrowIn : public BroadcastState {
protected:
    float Duration() const override { return 3.0f; }
    std::string Message(MatchManager&) const override { return "Throw In"; }
    bool BlowsWhistle() const override { return true; }
    void TimeUp() override;
};

} // namespace matchstates
