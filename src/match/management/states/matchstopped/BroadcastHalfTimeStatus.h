#pragma once
#include "match/management/states/BroadcastState.h"

namespace matchstates {

// The half is over: the whistle and "Half Time" for a second, then the half-time break.
class BroadcastHalfTimeStatus : public BroadcastState {
protected:
    float Duration() const override { return 1.0f; }
    std::string Message(MatchManager&) const override { return "Half Time"; }
    bool BlowsWhistle() const override { return true; }
    void TimeUp() override;
};

} // namespace matchstates
