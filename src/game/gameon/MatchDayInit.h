#pragma once
#include "engine/core/ScopedSubscriptions.h"
#include "fsm/BHState.h"
#include "fsm/BState.h"

namespace engine {
class Scene;
}

namespace gameon {

// Loads the match scene in place of whatever is loaded and moves on the frame after it is there.
class LoadGameOnScene : public BState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

    bool canUpdate = false;

private:
    void SceneLoaded(engine::Scene& scene);
    engine::ScopedSubscriptions _subscriptions;
};

// Builds both sides' match records from the front end's choices and hands them to the match manager.
class InitializeSceneWithData : public BState {
public:
    void Enter() override;
};

// Asks the match manager to set the match up and waits until it waits for the kick-off touch.
class WaitForSceneToInitialize : public BState {
public:
    void Enter() override;
    void Exit() override;

private:
    void MatchWaitsForTouch();
    engine::ScopedSubscriptions _subscriptions;
};

// "Touch to play": the touch starts the match; play begins once the match manager says so.
class WaitForContinueToMatchOnInstruction : public BState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

private:
    void MatchStarted();
    engine::ScopedSubscriptions _subscriptions;
};

// The match day's start: loading screen, set-up, "touch to play".
class InitMainState : public BHState {
public:
    void AddStates() override {
        AddState<LoadGameOnScene>();
        AddState<InitializeSceneWithData>();
        AddState<WaitForSceneToInitialize>();
        AddState<WaitForContinueToMatchOnInstruction>();
        SetInitialState<LoadGameOnScene>();
    }
    void Enter() override;
    void Exit() override;
};

} // namespace gameon
