#pragma once
#include "match/management/states/BroadcastState.h"

namespace matchstates {

// "Normal Time" or "Extra Time" for a second, then the half's own broadcast.
class BroadcastMatchStatus : public BroadcastState {
protected:
    float Duration() const override { return 1.0f; }
    std::string Message(MatchManager& manager) const override;
    bool BlowsWhistle() const override { return false; }
    void TimeUp() override;
};

} // namespace matchstates
