#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/ScopedSubscriptions.h"
#include "fsm/BHState.h"
#include "fsm/BState.h"

namespace engine {
class GameObject;
}

namespace gameon {

// The half-time screen: on to the second half, restart, team management. Time stands still here.
class ShowHalfTimeMenuState : public BState {
public:
    void Initialize() override;
    void Enter() override;
    void Exit() override;

    const std::string& Message() const { return _message; }
    void SetMessage(std::string value) { _message = std::move(value); }

    engine::Event<> OnMessageContinueToSecondHalf;
    // The on-screen match controls, hidden while the menu is up (none when the scene has none).
    engine::GameObject* go1 = nullptr;

private:
    void SecondHalfStarting();
    std::string _message;
    engine::ScopedSubscriptions _subscriptions;
};

// Team management at half time.
class HalfTimeTeamManagementState : public BState {
public:
    void Enter() override;
    void Exit() override;
};

class HalfTimeState : public BHState {
public:
    void AddStates() override {
        AddState<ShowHalfTimeMenuState>();
        AddState<HalfTimeTeamManagementState>();
        SetInitialState<ShowHalfTimeMenuState>();
    }
    void Enter() override;
    void Exit() override;
};

} // namespace gameon
