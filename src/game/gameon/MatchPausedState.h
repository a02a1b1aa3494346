#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/ScopedSubscriptions.h"
#include "fsm/BHState.h"
#include "fsm/BState.h"

namespace gameon {

// Asks the match manager to pause and waits until play has stopped.
class WaitForMatchToPauseState : public BState {
public:
    void Enter() override;
    void Exit() override;

    engine::Event<> OnPauseMatch;

private:
    void MatchPaused(std::string message);
    engine::ScopedSubscriptions _subscriptions;
};

// The pause screen: resume, restart, quit home, team management.
class MatchPausedInfoState : public BState {
public:
    void Initialize() override;
    void Enter() override;
    void Exit() override;

    const std::string& Message() const { return _message; }
    void SetMessage(std::string value) { _message = std::move(value); }

    engine::Event<> OnResumeMatch;

private:
    void MatchResumed();
    std::string _message;
    engine::ScopedSubscriptions _subscriptions;
};

// Team management during the pause.
class MatchTeamManagement : public BState {
public:
    void Enter() override;
    void Exit() override;
};

// The match paused by the player.
class MatchPausedState : public BHState {
public:
    void AddStates() override {
        AddState<WaitForMatchToPauseState>();
        AddState<MatchPausedInfoState>();
        AddState<MatchTeamManagement>();
        SetInitialState<WaitForMatchToPauseState>();
    }
    void Enter() override;
    void Exit() override;
};

} // namespace gameon
