#pragma once
#include <memory>

#include "fsm/BHState.h"
#include "game/gameon/HalfTimeState.h"
#include "game/gameon/MatchDayInit.h"
#include "game/gameon/MatchInPlayMainState.h"
#include "game/gameon/MatchPausedState.h"
#include "game/matchday/MatchStatistics.h"

namespace gameon {

// The match day: loads the match scene, sets the match up from the front end's choices, waits for
// the touch that starts play, then follows the match through play, pauses and half time.
class GameOnMainState : public BHState {
public:
    void AddStates() override {
        AddState<InitMainState>();
        AddState<MatchInPlayMainState>();
        AddState<MatchPausedState>();
        AddState<HalfTimeState>();
        SetInitialState<InitMainState>();
    }
    void Enter() override;
    void Exit() override;

    // The current match's figures, counted from its set-up on; null before a match is set up.
    const MatchStatistics* Statistics() const { return _statistics.get(); }
    void StartCounting(MatchManager& match) { _statistics = std::make_unique<MatchStatistics>(match); }

private:
    std::unique_ptr<MatchStatistics> _statistics;
};

} // namespace gameon
