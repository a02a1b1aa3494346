#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "game/data/files/DataFolder.h"
#include "game/data/files/GameData.h"

namespace engine {
class AudioSystem;
class InputSystem;
namespace ui {
class UiSystem;
}
} // namespace engine

struct GameSetupOptions {
    // The folder of data tables and animator controllers.
    std::filesystem::path dataFolder = DefaultDataFolder();
    // Where settings, preferences and caches go; empty keeps the desktop's folders.
    std::string persistentDataDir;
    // No window and no sound device: sound runs silently with the same timing.
    bool headless = true;
    // Neither side of a match is the user's.
    bool bothSidesComputerControlled = false;
    // The countries' flags as ui pictures (about 44 MB); a run that shows no screen goes without.
    bool loadFlagPictures = true;
};

// The game's one start-up set-up: names the physics layers and says which of them pass through each
// other, reads and checks the data folder, starts the engine services the game needs (physics world,
// animation, audio, input, the preference store) and registers every scene by name and build index.
//
// Bad data stops it before anything is registered: it throws DataFileError (or the animator
// controller reader's error), whose message is one line naming the file and the key. Running it again
// keeps the services, reloads the data and registers the scenes afresh with the new options.
class GameSetup {
public:
    static constexpr int GameOnSceneBuildIndex = 7;

    static void Run(const GameSetupOptions& options = {});
    // Stops the services it started and forgets the data; the registered scenes stay.
    static void Shutdown();

    static bool IsSetUp();
    static const GameSetupOptions& Options();
    // The tables read by the last Run; throws std::logic_error before any.
    static const GameData& Data();
    static std::shared_ptr<const GameData> SharedData();
    // Sources are added by whoever owns the devices (the window loop, a test's scripted source).
    static engine::InputSystem& Input();
    static engine::AudioSystem& Audio();
    // Hands this frame's clicks, touches and menu keys to the widgets.
    static engine::ui::UiSystem& Ui();

    // The layer names alone (done by Run).
    static void NameLayers();
};
