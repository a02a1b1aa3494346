#pragma once
#include "match/management/states/BroadcastState.h"

namespace matchstates {

// "First Half" or "Second Half" for a second, then the kick-off. Before the second half the players
// are first put back on their starting spots.
class BroadcastHalfStatus : public BroadcastState {
protected:
    float Duration() const override { return 1.0f; }
    void Prepare(MatchManager& manager) override;
    std::string Message(MatchManager& manager) const override;
    bool BlowsWhistle() const override { return false; }
    void TimeUp() override;
};

} // namespace matchstates
