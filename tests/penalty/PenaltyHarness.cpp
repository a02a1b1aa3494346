/*
 * Builds the real shoot-out scene without a window and drives it frame by frame for the tests. The
 * constructor redirects global engine state, runs the game's setup, attaches the scripted finger
 * and loads the scene; the destructor takes this down again, so two harnesses must not live at
 * once. Tests queue input and then advance time through Step, on which RunFor, RunUntil and
 * PlayOut are built.
 */
#include "PenaltyHarness.h"

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "penalty/Ball.h"
#include "penalty/GameManager.h"
#include "penalty/Goal.h"
#include "penalty/GoalKeeper.h"
#include "penalty/GoalTrigger.h"
#include "scenes/GameSetup.h"
#include "scenes/PenaltySceneLayout.h"
#include "support/UniqueTempFolder.h"

namespace penaltytest {

namespace {

// Throws instead of returning null, so the accessors can hand out references. It searches anew on
// each call, so nothing is cached across a scene change.
template <typename T>
T& Only() {
    T* found = engine::GameObject::FindObjectOfType<T>(true);
    if (!found) throw std::runtime_error("the shoot-out scene has no such object");
    return *found;
}

} // namespace

PenaltyHarness::PenaltyHarness(std::uint32_t seed) {
    engine::Runtime::Reset();
    engine::Time::timeScale = 1.0f;
    _tempFolder = testsupport::MakeUniqueTempFolder("brennicup-penalty");
    _previousPrefsFile = engine::PlayerPrefs::FilePath();
    // The store is switched to the temporary file before DeleteAll, which would otherwise empty
    // the file in use until now.
    engine::PlayerPrefs::UseFile((_tempFolder / "prefs.json").string());
    engine::PlayerPrefs::DeleteAll();
    engine::Platform::SetDataDirOverride(_tempFolder.string());
    engine::Platform::SetHeadless(true);
    engine::Screen::SetSize(kScreenWidth, kScreenHeight);

    GameSetupOptions setup;
    setup.headless = true;
    GameSetup::Run(setup);
    GameSetup::Input().AddSource(&_input);
    // Seeded after the setup and before the scene loads, so random draws made while the scene is
    // built repeat from run to run.
    engine::Random::InitState(seed);
    engine::SceneManager::LoadSceneNow(PenaltySceneLayout::SceneName);
    goal().GoalTrigger->OnCollidedWithBall.Add<&PenaltyHarness::CountGoal>(this);
}

// The scene goes first, while the input source and the setup it was built on still exist. The
// store leaves the temporary file before its folder is deleted, and the error code keeps a failed
// deletion from throwing out of the destructor.
PenaltyHarness::~PenaltyHarness() {
    engine::Runtime::Reset();
    GameSetup::Input().RemoveSource(&_input);
    GameSetup::Shutdown();
    engine::Time::timeScale = 1.0f;
    engine::Platform::SetDataDirOverride("");
    engine::Platform::SetHeadless(std::nullopt);
    engine::PlayerPrefs::UseFile(_previousPrefsFile);
    std::error_code ignored;
    std::filesystem::remove_all(_tempFolder, ignored);
}

void PenaltyHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine::Runtime::Step(kFrame);
}

// Adding a half rounds to the nearest frame: 1.5 s is 90 frames, even if the division comes out
// slightly below 90.
void PenaltyHarness::RunFor(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

bool PenaltyHarness::RunUntil(const std::function<bool()>& done, float seconds) {
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) {
        // Tested before each step, so a condition that already holds costs no frame; the check
        // after the loop covers the last step.
        if (done()) return true;
        Step();
    }
    return done();
}

void PenaltyHarness::TapAt(engine::Vec2 screenPoint) { _input.Tap(1, screenPoint); }

engine::Vec2 PenaltyHarness::ScreenPointOf(const engine::Vec3& world) const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) throw std::runtime_error("the shoot-out scene has no main camera");
    const engine::ScreenPoint p = engine::CameraMath::WorldToScreen(camera->View(), kScreenWidth, kScreenHeight, world);
    // WorldToScreen measures y from the top and taps from the bottom, so a point 200 down becomes
    // 520 up.
    return {p.pixels.x, static_cast<float>(kScreenHeight) - p.pixels.y};
}

// An odd vurusCount marks the user's kick, so the computer takes the first, at count 0.
bool PenaltyHarness::UsersTurnReady() const {
    const penalty::GameManager& m = manager();
    return m.zaman >= 1.0f && m._run && !m.IsOver() && m.vurusCount % 2 == 1;
}

bool PenaltyHarness::PlayOut(const std::vector<engine::Vec3>& aims, float seconds) {
    std::size_t next = 0;
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames && !manager().IsOver(); ++i) {
        if (UsersTurnReady() && !aims.empty()) {
            // The aims are used in a circle: with two of them the third tap goes to the first
            // again.
            TapAt(ScreenPointOf(aims[next % aims.size()]));
            ++next;
            // The tap is seen in the next frame, and only then is the turn used.
            Step();
        }
        Step();
    }
    return manager().IsOver();
}

penalty::GameManager& PenaltyHarness::manager() const { return Only<penalty::GameManager>(); }
penalty::GoalKeeper& PenaltyHarness::keeper() const { return Only<penalty::GoalKeeper>(); }
penalty::Ball& PenaltyHarness::ball() const { return Only<penalty::Ball>(); }
penalty::Goal& PenaltyHarness::goal() const { return Only<penalty::Goal>(); }

} // namespace penaltytest
