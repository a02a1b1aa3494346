#include "app/GameWindow.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>

#include "app/GameWindowMatchDay.h"
#include "app/GameWindowShootOut.h"
#include "app/ScreenPreview.h"
#include "app/ScriptPlayer.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInputSource.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "engine/render/CaptureRequests.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/ImGuiLayer.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiSystem.h"
#include "game/render/MatchDrawer.h"
#include "game/render/PenaltyDrawer.h"
#include "game/render/TouchControls.h"
#include "game/replay/GoalReplay.h"
#include "scenes/FrontEndSceneBuilder.h"
#include "scenes/MenuScenesBuilder.h"
#include "scenes/GameSetup.h"
#include "scenes/MatchSceneNames.h"
#include "scenes/PenaltySceneLayout.h"
#include "ui/GameOnMainMenu.h"
#include "ui/GraphicsManager.h"
#include "ui/MatchInPlayMainMenu.h"
#include "ui/MatchPlayMenu.h"
#include "ui/MenuFactory.h"

namespace app {

namespace {

constexpr float kScreenshotFrameSeconds = 1.0f / 60.0f;
constexpr std::uint32_t kScreenshotSeed = 1;
// A capture of the shoot-out draws only its last frames (its overlay keeps no state between frames,
// so the picture is the same), so a picture of the result a minute in takes seconds, not minutes.
constexpr int kShootOutFramesDrawnBeforeCapture = 3;

// A capture shows the same moment of the same match on every run: the random draws start from one
// seed and the time of day the game reads (the kick-off pass takes its receiver from the clock's
// millisecond) is a fixed moment plus the game time played.
void PlayTheSameMatchEveryTime() {
    engine::Random::InitState(kScreenshotSeed);
    engine::Clock::SetSource([] {
        constexpr std::chrono::seconds kStartOfPlay{1704067200}; // 2024-01-01 00:00:00 UTC
        return std::chrono::system_clock::time_point(kStartOfPlay) +
               std::chrono::duration_cast<std::chrono::system_clock::duration>(
                   std::chrono::duration<double>(engine::Time::timeAsDouble));
    });
}

// Through the front end the menus show the score, the clock, the broadcasts and the stoppages' cards;
// the display over the pitch keeps to the labels and the radar while the match is played.
void LeaveTheMatchToMenus(MatchHud& hud) {
    hud.LeaveTheMatchToMenus([&hud] {
        GraphicsManager* graphics = GraphicsManager::Instance();
        const MatchInPlayMainMenu* inPlay =
            graphics && graphics->GameOnMainMenu() ? graphics->GameOnMainMenu()->MatchInPlayMainMenu() : nullptr;
        const MatchPlayMenu* play = inPlay ? inPlay->MatchPlayMenu() : nullptr;
        if (!play || !play->Root() || !play->Root()->activeInHierarchy()) return false;
        hud.SetRadarOn(play->RadarRoot() && play->RadarRoot()->activeSelf());
        return true;
    });
}

bool IsIndex(const std::string& text) {
    return !text.empty() && text.size() < 6 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Everything the window owns, made in order and torn down in reverse (the GL objects before the
// context, the input source before the input system forgets it).
class GameWindowSession {
public:
    explicit GameWindowSession(const Options& options) : _options(options) {}
    ~GameWindowSession();

    int Run();

private:
    int Start(std::string& sceneName);
    void PumpEvents();
    int Finish();
    bool Capture(const std::string& file, std::string& error);

    const Options& _options;
    std::unique_ptr<engine::Window> _window;
    std::unique_ptr<engine::Renderer> _renderer;
    std::unique_ptr<engine::ImGuiLayer> _overlay;
    std::unique_ptr<engine::RenderSystem> _renderSystem;
    std::unique_ptr<MatchDrawer> _drawer;
    std::unique_ptr<PenaltyDrawer> _penaltyDrawer;
    bool _startedInShootOut = false; // --scene Demo
    std::unique_ptr<engine::ui::UiPainter> _uiPainter;
    std::optional<ScriptPlayer> _script;
    std::unique_ptr<engine::SdlInputSource> _input;
    std::unique_ptr<GameWindowMatchDay> _matchDay;
    std::unique_ptr<GameWindowShootOut> _shootOut;
    std::unique_ptr<GoalReplay> _replay;
    TouchControls* _controls = nullptr;
    bool _inputAdded = false;
};

GameWindowSession::~GameWindowSession() {
    if (_inputAdded) GameSetup::Input().RemoveSource(_input.get());
    if (_script && _inputAdded) GameSetup::Input().RemoveSource(&_script->Source());
    _input.reset();
    _matchDay.reset();
    _shootOut.reset();
    if (_drawer) _drawer->SetReplay(nullptr);
    _replay.reset();
    engine::Runtime::Reset();
    _renderSystem.reset();
    _drawer.reset();
    _penaltyDrawer.reset();
    _uiPainter.reset();
    _overlay.reset();
    _renderer.reset();
    _window.reset();
    GameSetup::Shutdown();
    engine::Clock::SetSource({});
    // Last: the controllers, the desktop bus and whatever else SDL started for the window.
    SDL_Quit();
}

int GameWindowSession::Start(std::string& sceneName) {
    // Silent first: a scene that does not exist is refused before the sound device is opened.
    GameSetupOptions setup;
    setup.headless = true;
    setup.bothSidesComputerControlled = _options.spectate;
    setup.persistentDataDir = _options.dataDir;
    if (!_options.tablesDir.empty()) setup.dataFolder = _options.tablesDir;
    GameSetup::Run(setup);

    std::string error;
    sceneName = ResolveSceneName(_options.scene, error);
    if (sceneName.empty()) {
        std::fprintf(stderr, "brennicup: %s\n", error.c_str());
        return 2;
    }
    // A capture run stays silent: nobody listens.
    if (_options.screenshotFile.empty()) {
        setup.headless = false;
        GameSetup::Run(setup);
    }

    engine::WindowSettings settings;
    // A capture should not wait for a display's refresh between frames.
    settings.vsync = _options.screenshotFile.empty();
    settings.quality = engine::ParseRenderQuality(_options.quality).value_or(engine::RenderQuality::Auto);
    _window = engine::Window::Open(settings, error);
    if (!_window) {
        std::fprintf(stderr, "brennicup: %s\n", error.c_str());
        return 1;
    }
    _renderer = std::make_unique<engine::Renderer>();
    _renderer->SetQuality(_window->quality());
    // The theme first: the overlay's fonts take its sizes.
    ui::LoadUiLooks();
    _overlay = std::make_unique<engine::ImGuiLayer>(*_window);
    _renderSystem = std::make_unique<engine::RenderSystem>(*_window, *_renderer, _overlay.get());
    _startedInShootOut = sceneName == PenaltySceneLayout::SceneName;
    // Both, whatever the first scene: the menus lead to the match and to the shoot-out, and each
    // drawer draws nothing while its scene is not loaded.
    _drawer = std::make_unique<MatchDrawer>(*_renderer);
    _renderSystem->AddDrawer(_drawer.get());
    _replay = std::make_unique<GoalReplay>();
    _drawer->SetReplay(_replay.get());
    _penaltyDrawer = std::make_unique<PenaltyDrawer>(*_renderer);
    _renderSystem->AddDrawer(_penaltyDrawer.get());
    // Last, so the menus lie over the match's own overlay.
    _uiPainter = std::make_unique<engine::ui::UiPainter>();
    _renderSystem->AddDrawer(_uiPainter.get());
    engine::Screen::SetSize(_window->width(), _window->height());

    _input = std::make_unique<engine::SdlInputSource>(_window->width(), _window->height());
    _input->OpenConnectedControllers();
    GameSetup::Input().AddSource(_input.get());
    if (!_options.scriptFile.empty()) {
        _script = ScriptPlayer::Load(_options.scriptFile, error);
        if (!_script) {
            std::fprintf(stderr, "brennicup: %s\n", error.c_str());
            return 2;
        }
        // After the window's own source, so the script's pointer wins.
        GameSetup::Input().AddSource(&_script->Source());
    }
    _inputAdded = true;
    // Nobody to steer when the computer plays both sides; the shoot-out is aimed by touching the goal.
    if (!_options.spectate && !_startedInShootOut) {
        _controls = TouchControls::Create(static_cast<float>(_window->width()), static_cast<float>(_window->height()));
        _drawer->SetTouchControls(_controls);
        // Through the front end the controls come up once the match is in play.
        if (sceneName != MatchSceneNames::Scene) _controls->gameObject().SetActive(false);
    }
    if (!_startedInShootOut && sceneName != MatchSceneNames::Scene) LeaveTheMatchToMenus(_drawer->hud());
    return 0;
}

void GameWindowSession::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        _overlay->ProcessEvent(event);
        if (_window->HandleEvent(event)) {
            _input->SetScreenSize(_window->width(), _window->height());
            engine::Screen::SetSize(_window->width(), _window->height());
            if (_controls)
                _controls->Layout(static_cast<float>(_window->width()), static_cast<float>(_window->height()));
        }
        _input->HandleEvent(event);
    }
}

int GameWindowSession::Run() {
    std::string sceneName;
    if (const int failed = Start(sceneName)) return failed;

    const bool match = sceneName == MatchSceneNames::Scene;
    if (match) {
        _matchDay = std::make_unique<GameWindowMatchDay>(_drawer->hud(), _options.spectate);
        _matchDay->StoreKitChoices(GameSetup::Data());
    }
    if (_startedInShootOut) _shootOut = std::make_unique<GameWindowShootOut>(_options.autoplay);
    // A screen preview shows the menus alone: the front end's flow would move them on.
    if (!_options.screen.empty() && _options.scene.empty())
        engine::SceneManager::CreateScene("ScreenPreview");
    else
        engine::SceneManager::LoadSceneNow(sceneName);
    if (!_options.screen.empty()) {
        std::string error;
        if (!OpenScreenPreview(_options.screen, error)) {
            std::fprintf(stderr, "brennicup: %s\n", error.c_str());
            return 2;
        }
    }

    const bool capturing = !_options.screenshotFile.empty() || _script;
    if (capturing) PlayTheSameMatchEveryTime();
    auto last = std::chrono::steady_clock::now();
    int frames = 0;
    engine::Platform::ClearQuitRequest();
    while (!_window->closeRequested() && !engine::Platform::QuitRequested()) {
        PumpEvents();
        if (_window->closeRequested()) break;
        const auto now = std::chrono::steady_clock::now();
        const float real = std::chrono::duration<float>(now - last).count();
        last = now;
        const float frameSeconds = capturing ? kScreenshotFrameSeconds : std::clamp(real, 0.0f, engine::Time::maximumDeltaTime);
        if (capturing && _startedInShootOut)
            _renderSystem->SetPaused(frames + 1 <= _options.frames - kShootOutFramesDrawnBeforeCapture);
        else if (_script)
            _renderSystem->SetPaused(_script->SkipsDrawing());
        engine::Runtime::Step(frameSeconds);
        _replay->AfterFrame();
        ++frames;
        // The match is set up once its scene has run a frame, as the match day does it.
        if (match && frames == 1) _matchDay->Begin(GameSetup::Data());
        if (_matchDay) _matchDay->AfterFrame();
        if (_shootOut) _shootOut->AfterFrame();
        // A capture the game asked for (the share button) is taken once the frame is drawn.
        if (engine::CaptureRequests::Pending())
            engine::CaptureRequests::Fulfil(
                engine::ScreenCapture::CaptureBackBuffer(_window->drawableWidth(), _window->drawableHeight()));
        if (!_options.screenshotFile.empty() && frames >= _options.frames) return Finish();
        if (_script)
            if (const auto exitCode = _script->AfterFrame(
                    {static_cast<float>(_window->width()), static_cast<float>(_window->height())},
                    [this](const std::string& file, std::string& error) { return Capture(file, error); }))
                return *exitCode;
        if (!_renderSystem->paused()) _window->SwapBuffers();
    }
    return 0;
}

bool GameWindowSession::Capture(const std::string& file, std::string& error) {
    const engine::Image picture =
        engine::ScreenCapture::CaptureBackBuffer(_window->drawableWidth(), _window->drawableHeight());
    return engine::ImageFile::WritePng(picture, file, error);
}

int GameWindowSession::Finish() {
    std::string error;
    if (!Capture(_options.screenshotFile, error)) {
        std::fprintf(stderr, "brennicup: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

} // namespace

std::string ResolveSceneName(const std::string& requested, std::string& error) {
    if (requested.empty()) return MenuScenesBuilder::EntryName;
    if (engine::SceneManager::HasScene(requested)) return requested;
    if (IsIndex(requested)) {
        const int index = std::stoi(requested);
        if (engine::SceneManager::HasScene(index)) return engine::SceneManager::SceneNameOf(index);
        error = "there is no scene with build index " + requested;
        return {};
    }
    error = "there is no scene named '" + requested + "' (try GameOnScene)";
    return {};
}

int RunGameWindow(const Options& options) {
    try {
        GameWindowSession session(options);
        return session.Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brennicup: %s\n", e.what());
        return 1;
    }
}

} // namespace app
