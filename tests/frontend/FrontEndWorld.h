#pragma once
// The front end as the game builds it, headless, with hand-built menus (TestMenus.h): the game's
// services on the shipped data, settings and preferences in a folder of the test's own, a scripted
// input source, fixed frames. A second world on the same folder is the game started again.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "support/CollectedLog.h"
#include "engine/input/ScriptedInputSource.h"

class GameManager;
class GameManagerFSM;
class GraphicsManager;
class IState;
namespace engine::ui {
class Button;
class Toggle;
} // namespace engine::ui

namespace frontendtest {

// Which menus the front end gets: the hand-built ones, or the game's own from the shipped layouts.
enum class Menus { Test, Shipped };

class FrontEndWorld {
public:
    explicit FrontEndWorld(const std::filesystem::path& dataDir, Menus menus = Menus::Test);
    ~FrontEndWorld();
    FrontEndWorld(const FrontEndWorld&) = delete;
    FrontEndWorld& operator=(const FrontEndWorld&) = delete;

    // Loads the front end's scene and runs its first frame (start-up ends at "touch to continue").
    void Start();
    void Frames(int count = 1);
    // A finger on the screen for one frame.
    void Touch();
    // Start, then the touch that goes home.
    void StartAtHome();

    GameManager& Manager() const;
    GameManagerFSM& Fsm() const;
    GraphicsManager& Graphics() const;
    // The state the whole machine is in, leaf first would need a walk: the top-level state's class name
    // and the name path ("PrepareForMatchMainState\nPreMatch\nPreMatchMatchInfo").
    std::string StatePath() const;

    // A button pressed the way a click ends (its listeners), then one frame.
    void Press(engine::ui::Button* button);
    // A toggle switched on as a click would, then one frame.
    void SwitchOn(engine::ui::Toggle* toggle);
    // A tap on the centre of the shown widget with that path id, through the input path (the ui
    // system hit-tests it), then the frames it takes to be handled. Fails the test when it is not shown.
    void Tap(std::string_view id);
    void PressKey(engine::KeyCode key);

    engine::ScriptedInputSource& input() { return _input; }
    const std::vector<std::string>& warnings() const { return _log.warnings(); }
    std::filesystem::path SettingsPath() const;

private:
    engine::ScriptedInputSource _input;
    testsupport::CollectedLog _log;
    std::string _previousPrefsFile;
};

} // namespace frontendtest
