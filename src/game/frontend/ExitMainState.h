#pragma once
#include "fsm/BState.h"

namespace frontend {

// "Do you want to quit?": cancel goes home; confirm saves the settings (with the sound as it is now)
// and quits.
class ExitMainState : public BState {
public:
    void Initialize() override;
    void Enter() override;
    void Exit() override;

private:
    void ConfirmQuit();
};

} // namespace frontend
