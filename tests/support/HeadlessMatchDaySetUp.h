#pragma once
#include <memory>

#include "engine/core/Runtime.h"
#include "game/matchday/ScratchPreferenceStore.h"
#include "scenes/GameSetup.h"

namespace scenetest {

// The game set up as the simulator sets it up, for tests that play whole headless match days: a
// scratch preference store, no window or sound, neither side the user's. Everything goes again when
// it does.
class HeadlessMatchDaySetUp {
public:
    HeadlessMatchDaySetUp() {
        engine::Runtime::Reset();
        _preferences = std::make_unique<ScratchPreferenceStore>();
        GameSetupOptions setup;
        setup.headless = true;
        setup.bothSidesComputerControlled = true;
        GameSetup::Run(setup);
    }
    ~HeadlessMatchDaySetUp() {
        engine::Runtime::Reset();
        GameSetup::Shutdown();
        _preferences.reset();
    }
    HeadlessMatchDaySetUp(const HeadlessMatchDaySetUp&) = delete;
    HeadlessMatchDaySetUp& operator=(const HeadlessMatchDaySetUp&) = delete;

private:
    std::unique_ptr<ScratchPreferenceStore> _preferences;
};

} // namespace scenetest
