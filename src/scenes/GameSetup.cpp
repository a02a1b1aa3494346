/*
 * Brings the game up in two stages: Run first loads the data folder and has the scene builders
 * check it, and only then changes the shared state, starts the services and registers the scenes.
 * One SetupState holds the services, options and tables, and the accessors read from it. A later
 * Run reuses running services but replaces the tables and the registrations. Scenes are built when
 * they are loaded, after Run has returned, so the builder callbacks made here carry their own
 * configs. After Shutdown, Data, Input, Ui and Audio throw until Run is called again.
 */
#include "scenes/GameSetup.h"

#include <stdexcept>

#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PairRules.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiSystem.h"
#include "match/animation/MatchAnimationBehaviours.h"
#include "national/FlagSprites.h"
#include "national/NationalScenes.h"
#include "scenes/FrontEndSceneBuilder.h"
#include "scenes/GameLayers.h"
#include "scenes/MatchSceneBuilder.h"
#include "scenes/MatchSceneNames.h"
#include "scenes/MenuScenesBuilder.h"
#include "scenes/PenaltySceneBuilder.h"
#include "scenes/PenaltySceneLayout.h"

namespace {

// A null service pointer means that the service is not running; StartServices and the accessors
// test for exactly that. Shutdown clears the services and the data but leaves the options in
// place.
struct SetupState {
    bool setUp = false;
    GameSetupOptions options;
    std::shared_ptr<const GameData> data;
    std::unique_ptr<engine::AnimationSystem> animation;
    std::unique_ptr<engine::AudioSystem> audio;
    // Tells which kind of audio system is held, and has a meaning only while `audio` is set.
    bool audioIsSilent = true;
    std::unique_ptr<engine::InputSystem> input;
    std::unique_ptr<engine::ui::UiSystem> ui;
};

// Never destroyed: the services outlive the engine's own static state at exit. Shutdown stops them.
SetupState& State() {
    static SetupState* state = new SetupState();
    return *state;
}

// Volumes that only listen for the ball need not hear the players, and nothing but the ray that looks
// for a penalty area needs to meet one.
void SetLayerRules() {
    engine::PairRules::IgnoreLayerCollision(GameLayers::Player, GameLayers::Boundary, true);
    engine::PairRules::IgnoreLayerCollision(GameLayers::Player, GameLayers::EighteenArea, true);
    engine::PairRules::IgnoreLayerCollision(GameLayers::Ball, GameLayers::EighteenArea, true);
    // The shoot-out's aiming board is for the aim ray alone.
    engine::PairRules::IgnoreLayerCollision(GameLayers::Ball, GameLayers::PenaltyAim, true);
    engine::PairRules::IgnoreLayerCollision(GameLayers::Player, GameLayers::PenaltyAim, true);
}

// Can be called on every Run: animation, input and ui are created only when missing, so references
// to them stay good across Runs. Audio is the exception, because its kind depends on `headless`.
void StartServices(SetupState& state, bool headless) {
    engine::PhysicsWorld::Instance();
    if (!state.animation) {
        state.animation = std::make_unique<engine::AnimationSystem>();
        engine::Runtime::AddSystem(state.animation.get());
    }
    // Audio is rebuilt when the mode changes. After a headless Run audioIsSilent is true, so a Run
    // with headless false finds true != false and swaps the silent system for a device one; a
    // second headless Run keeps what is there.
    if (!state.audio || state.audioIsSilent != headless) {
        // The old system takes itself out of the frame loop when destroyed, so it is gone before
        // its successor is created and added.
        state.audio.reset();
        state.audio = headless ? engine::AudioSystem::CreateSilent() : engine::AudioSystem::CreateForDevice();
        state.audioIsSilent = headless;
        engine::Runtime::AddSystem(state.audio.get());
    }
    if (!state.input) {
        state.input = std::make_unique<engine::InputSystem>();
        engine::Runtime::AddSystem(state.input.get());
    }
    // After the input system, so the widgets see this frame's input.
    if (!state.ui) {
        state.ui = std::make_unique<engine::ui::UiSystem>();
        engine::Runtime::AddSystem(state.ui.get());
    }
    // The preference store is not owned by SetupState, so Shutdown only takes it out of the loop
    // and does not destroy it.
    engine::Runtime::AddSystem(&engine::PlayerPrefs::System());
}

void RegisterMenuScenes(const MenuScenesConfig& menus) {
    using B = MenuScenesBuilder;
    // The callbacks run when a scene is loaded, long after `menus` has gone out of scope, so they
    // capture it by value.
    engine::SceneManager::RegisterScene(B::EntryName, B::EntryIndex, [menus](engine::Scene& s) { B::BuildEntry(s, menus); });
    engine::SceneManager::RegisterScene(B::HubName, B::HubIndex, [menus](engine::Scene& s) { B::BuildHub(s, menus); });
    engine::SceneManager::RegisterScene(B::PenaltyIntroName, B::PenaltyIntroIndex,
                                        [menus](engine::Scene& s) { B::BuildPenaltyIntro(s, menus); });
}

// Reads the options and data from the state, so Run must store both first. The match and front-end
// configs each hold a shared pointer to the tables, which keeps those tables alive for the
// registered scenes even after Shutdown drops its own.
void RegisterScenes(const SetupState& state) {
    MatchSceneConfig match;
    match.data = state.data;
    match.dataFolder = state.options.dataFolder;
    match.bothSidesComputerControlled = state.options.bothSidesComputerControlled;
    engine::SceneManager::RegisterScene(MatchSceneNames::Scene, GameSetup::GameOnSceneBuildIndex,
                                        [match](engine::Scene& scene) { MatchSceneBuilder::Build(scene, match); });
    const PenaltySceneConfig penalty{state.options.dataFolder};
    engine::SceneManager::RegisterScene(PenaltySceneLayout::SceneName, PenaltySceneLayout::BuildIndex,
                                        [penalty](engine::Scene& scene) { PenaltySceneBuilder::Build(scene, penalty); });
    FrontEndSceneConfig frontEnd;
    frontEnd.data = state.data;
    engine::SceneManager::RegisterScene(FrontEndSceneBuilder::Name, FrontEndSceneBuilder::BuildIndex,
                                        [frontEnd](engine::Scene& scene) { FrontEndSceneBuilder::Build(scene, frontEnd); });
    NationalScenes::Register(state.data->countries);
    RegisterMenuScenes(MenuScenesConfig{state.options.dataFolder});
}

} // namespace

void GameSetup::NameLayers() {
    engine::LayerMask::SetLayerName(GameLayers::Ground, GameLayers::GroundName);
    engine::LayerMask::SetLayerName(GameLayers::Player, GameLayers::PlayerName);
    engine::LayerMask::SetLayerName(GameLayers::EighteenArea, GameLayers::EighteenAreaName);
    engine::LayerMask::SetLayerName(GameLayers::Ball, GameLayers::BallName);
    engine::LayerMask::SetLayerName(GameLayers::GoalFrame, GameLayers::GoalFrameName);
    engine::LayerMask::SetLayerName(GameLayers::Boundary, GameLayers::BoundaryName);
    engine::LayerMask::SetLayerName(GameLayers::PenaltyAim, GameLayers::PenaltyAimName);
}

void GameSetup::Run(const GameSetupOptions& options) {
    // Everything that can fail comes first, so bad data leaves the previous set-up as it was.
    auto data = std::make_shared<const GameData>(LoadDataFolder(options.dataFolder));
    // Comes before the checks because these load animator controllers, and the match's behaviours
    // have to be registered before a controller is loaded.
    RegisterMatchAnimationBehaviours();
    MatchSceneBuilder::CheckData(*data, options.dataFolder);
    PenaltySceneBuilder::CheckData(options.dataFolder);
    MenuScenesBuilder::CheckData(options.dataFolder);

    SetupState& state = State();
    NameLayers();
    SetLayerRules();
    // Set before the services start, so that they already find the chosen folder.
    if (!options.persistentDataDir.empty()) engine::Platform::SetDataDirOverride(options.persistentDataDir);
    StartServices(state, options.headless);
    state.options = options;
    state.data = std::move(data);
    RegisterScenes(state);
    if (options.loadFlagPictures) national::RegisterFlagSprites(state.data->countries);
    // Set last, so that on a first Run IsSetUp stays false if a step above throws.
    state.setUp = true;
}

void GameSetup::Shutdown() {
    SetupState& state = State();
    // The frame loop was given a plain pointer, so the animation system has to leave the loop
    // before it is destroyed.
    if (state.animation) engine::Runtime::RemoveSystem(state.animation.get());
    state.animation.reset();
    state.audio.reset(); // leaves the frame loop itself
    state.ui.reset(); // leaves the frame loop itself
    state.input.reset();
    engine::Runtime::RemoveSystem(&engine::PlayerPrefs::System());
    state.data.reset();
    state.setUp = false;
}

bool GameSetup::IsSetUp() { return State().setUp; }
const GameSetupOptions& GameSetup::Options() { return State().options; }

// The reference points into the tables of the latest Run. The next Run or Shutdown lets go of
// them, so code that keeps the tables longer should hold SharedData instead.
const GameData& GameSetup::Data() {
    if (!State().data) throw std::logic_error("GameSetup::Run has not read the data folder yet");
    return *State().data;
}

// Unlike Data, this does not throw: the pointer is null before the first Run and after Shutdown.
std::shared_ptr<const GameData> GameSetup::SharedData() { return State().data; }

engine::InputSystem& GameSetup::Input() {
    if (!State().input) throw std::logic_error("GameSetup::Run has not started the input system yet");
    return *State().input;
}

engine::ui::UiSystem& GameSetup::Ui() {
    if (!State().ui) throw std::logic_error("GameSetup::Run has not started the ui system yet");
    return *State().ui;
}

// Do not keep this reference across Runs, since a change of `headless` replaces the audio system.
engine::AudioSystem& GameSetup::Audio() {
    if (!State().audio) throw std::logic_error("GameSetup::Run has not started the audio system yet");
    return *State().audio;
}
