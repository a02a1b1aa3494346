#pragma once
#include "fsm/BHState.h"
#include "match/ai/goalkeeper/KickBallMainState.h"
#include "match/ai/goalkeeper/putballbackintoplay/RecoverFromKick.h"
#include "match/ai/goalkeeper/putballbackintoplay/TakeCounterKick.h"

namespace goalkeeper {

// The keeper releases the ball he holds with a throw to a team-mate, then goes back to idling.
class PutBallBackIntoPlayMainState : public BHState {
public:
    // The preference that records that a keeper has put a ball back into play in this match.
    static constexpr const char* PutBallBackPreference = "PutBallBack";

    void AddStates() override {
        AddState<TakeCounterKick>();
        AddState<putballbackintoplay::RecoverFromKick>();
        AddState<KickBallMainState>();
        SetInitialState<TakeCounterKick>();
    }

    void Enter() override;
    void Execute() override;
    void Exit() override;

private:
    void HandleInstructedToGoToHome();
    void HandleInstructedToWait();
};

} // namespace goalkeeper
