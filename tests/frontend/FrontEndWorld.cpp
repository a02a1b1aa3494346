/*
 * Runs the front end without a display for tests, with fixed time steps and scripted input.
 * Building a world resets the global engine state, points saved data at the test's folder and
 * registers the scene, but the managers can be used only after Start has loaded it. Press and
 * SwitchOn act directly on a widget, while Touch, Tap and PressKey feed an input source that the
 * engine reads on its next frame; all of them run frames before returning. Since the state is
 * global, only one world may exist at a time.
 */
#include "FrontEndWorld.h"

#include "TestMenus.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/FindWidget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"
#include "engine/ui/Toggle.h"
#include "fsm/IState.h"
#include "game/GameManager.h"
#include "game/GameManagerFSM.h"
#include "game/data/DataManager.h"
#include "scenes/FrontEndSceneBuilder.h"
#include "scenes/GameSetup.h"
#include "ui/GraphicsManager.h"
#include "ui/MenuFactory.h"
#include "ui/Strings.h"

namespace frontendtest {

// A fixed step makes the outcome independent of the speed of the machine.
constexpr float kFrame = 1.0f / 60.0f;

FrontEndWorld::FrontEndWorld(const std::filesystem::path& dataDir, Menus menus) {
    engine::Runtime::Reset();
    engine::Time::timeScale = 1.0f;
    engine::Platform::ClearQuitRequest();
    std::filesystem::create_directories(dataDir);
    // The old path has to be read before UseFile replaces it, because the destructor puts it back.
    _previousPrefsFile = engine::PlayerPrefs::FilePath();
    engine::PlayerPrefs::UseFile((dataDir / "prefs.json").string());

    GameSetupOptions setup;
    setup.headless = true;
    setup.persistentDataDir = dataDir.string();
    GameSetup::Run(setup);
    // The input system is given the address of a member, so the destructor has to take it out
    // again before that member dies.
    GameSetup::Input().AddSource(&_input);
    GameSetup::Ui().SetScreenSize(1280, 720);
    ui::Strings::Load(ui::DefaultUiFolder() / "strings.json");
    FrontEndSceneConfig config;
    config.data = GameSetup::SharedData();
    if (menus == Menus::Test) config.buildMenus = BuildTestMenus;
    // The lambda holds its own copy of the configuration because it runs when the scene is loaded,
    // after this constructor's local variable is gone.
    engine::SceneManager::RegisterScene(FrontEndSceneBuilder::Name, FrontEndSceneBuilder::BuildIndex,
                                        [config](engine::Scene& scene) { FrontEndSceneBuilder::Build(scene, config); });
    // A fixed seed gives repeated runs the same random numbers.
    engine::Random::InitState(1);
}

FrontEndWorld::~FrontEndWorld() {
    // The source is removed first, while the input system from the set-up is still there.
    GameSetup::Input().RemoveSource(&_input);
    engine::Runtime::Reset();
    GameSetup::Shutdown();
    engine::Platform::SetDataDirOverride({});
    engine::Platform::ClearQuitRequest();
    engine::Time::timeScale = 1.0f;
    engine::PlayerPrefs::UseFile(_previousPrefsFile);
}

void FrontEndWorld::Start() {
    engine::SceneManager::LoadSceneNow(FrontEndSceneBuilder::Name);
    Frames(1);
}

void FrontEndWorld::Frames(int count) {
    for (int i = 0; i < count; ++i) engine::Runtime::Step(kFrame);
}

void FrontEndWorld::Touch() {
    // The tap is only queued here; the frame that follows lets the game see it.
    _input.Tap(0, {100, 100});
    Frames(1);
}

void FrontEndWorld::StartAtHome() {
    Start();
    Touch();
}

GameManager& FrontEndWorld::Manager() const { return *GameManager::Instance(); }
GameManagerFSM& FrontEndWorld::Fsm() const { return *Manager().GetComponent<GameManagerFSM>(); }
GraphicsManager& FrontEndWorld::Graphics() const { return *GraphicsManager::Instance(); }

std::string FrontEndWorld::StatePath() const { return Fsm().CurrentState()->StateName(); }

// The handler is invoked directly, so this works whether or not the button is visible or
// reachable. Use Tap to test that as well.
void FrontEndWorld::Press(engine::ui::Button* button) {
    button->onClick.Invoke();
    Frames(1);
}

void FrontEndWorld::SwitchOn(engine::ui::Toggle* toggle) {
    toggle->SetIsOn(true);
    Frames(1);
}

void FrontEndWorld::Tap(std::string_view id) {
    // A screen shown this frame is laid out in the next one.
    Frames(1);
    auto* widget = engine::ui::FindWidget<engine::ui::Widget>(Graphics().gameObject(), id);
    // A widget that is missing, hidden or without a rectangle fails the test but does not end it,
    // so the caller runs on with the screen unchanged.
    if (!widget || !widget->IsShown() || !widget->Rect()) {
        ADD_FAILURE() << "no widget '" << id << "' is shown";
        return;
    }
    const engine::Vec2 centre = widget->Rect()->ScreenRect().Centre();
    // The input system counts from the bottom-left corner.
    _input.SetMousePosition({centre.x, GameSetup::Ui().ScreenSize().y - centre.y});
    // The pointer has to be in place before the button goes down. The y flip above turns 100 from
    // the top of a 720 high screen into 620 from the bottom.
    _input.HoldMouseButton(0);
    _input.ReleaseMouseButton(0);
    Frames(2);
}

void FrontEndWorld::PressKey(engine::KeyCode key) {
    _input.TapKey(key);
    Frames(2);
}

std::filesystem::path FrontEndWorld::SettingsPath() const {
    // Before Start there is no GameManager to ask, so a fixed name stands in.
    return DataManager::DataFilePath(GameManager::Instance() ? GameManager::Instance()->SettingsSaveFileName()
                                                             : std::string("Settings"));
}

} // namespace frontendtest
