#pragma once
// The engine set up once for every benchmark of a program, as `brennicup simulate` sets it up: a
// scratch preference store, silent sounds, no window, both sides played by the computer.
#include "game/matchday/ScratchPreferenceStore.h"
#include "game/sounds/GameSounds.h"
#include "scenes/GameSetup.h"

namespace bench {

struct SimulatedGame {
    ScratchPreferenceStore preferences;
    SimulatedGame() {
        GameSounds::UseSilentClips(); // as simulate plays
        GameSetupOptions setup;
        setup.headless = true;
        setup.bothSidesComputerControlled = true;
        GameSetup::Run(setup);
    }
};

inline SimulatedGame& TheGame() {
    static SimulatedGame game;
    return game;
}

} // namespace bench
