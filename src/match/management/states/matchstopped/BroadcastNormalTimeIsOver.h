#pragma once
#include "match/management/states/BroadcastState.h"

namespace matchstates {

// Ninety minutes are up with the score level: the whistle and "Normal Time Over" for a second, then the choice of
// extra time.
class BroadcastNormalTimeIsOver : public BroadcastState {
protected:
    float Duration() const override { return 1.0f; }
    std::string Message(MatchManager&) const override { return "Normal Time Over"; }
    bool BlowsWhistle() const override { return true; }
    void TimeUp() override;
};

} // namespace matchstates
