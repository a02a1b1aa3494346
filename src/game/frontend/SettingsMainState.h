#pragma once
#include "fsm/BState.h"

namespace frontend {

// The settings screen: half length, difficulty, radar, sound and the two volumes, edited in place on
// the game manager's settings and written to the settings file on the way out (changed or not); and
// goal replays, which live in the preference store instead and are written at the end of the frame
// they are switched in.
class SettingsMainState : public BState {
public:
    void Initialize() override;
    void Enter() override;
    void Exit() override;
};

} // namespace frontend
