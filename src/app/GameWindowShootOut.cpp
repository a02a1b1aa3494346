/*
 * Plays the user's side of a shoot-out by feeding taps to the input system. The constructor
 * registers a scripted source only for autoplay, and without one AfterFrame does nothing. On each
 * user turn AfterFrame projects the next aim point through the main camera and taps there, once
 * per kick count.
 */
#include "app/GameWindowShootOut.h"

#include <array>

#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "penalty/GameManager.h"
#include "scenes/GameSetup.h"
#include "scenes/PenaltySceneLayout.h"

namespace app {

namespace {

// Where the autoplayed kicks go, in turn: inside the posts, low and high.
constexpr std::array<engine::Vec3, 5> kAims{{{2.6f, 0.5f, PenaltySceneLayout::GoalLineZ},
                                             {-2.9f, 1.9f, PenaltySceneLayout::GoalLineZ},
                                             {-1.2f, 1.1f, PenaltySceneLayout::GoalLineZ},
                                             {3.2f, 1.8f, PenaltySceneLayout::GoalLineZ},
                                             {-3.2f, 0.6f, PenaltySceneLayout::GoalLineZ}}};

} // namespace

GameWindowShootOut::GameWindowShootOut(bool autoplay) {
    if (!autoplay) return;
    _finger = std::make_unique<engine::ScriptedInputSource>();
    GameSetup::Input().AddSource(_finger.get());
}

GameWindowShootOut::~GameWindowShootOut() {
    // The input system was given a plain pointer, so the source is taken out before the member
    // frees it. Once the set-up has gone there is no input system to ask.
    if (_finger && GameSetup::IsSetUp()) GameSetup::Input().RemoveSource(_finger.get());
}

void GameWindowShootOut::AfterFrame() {
    const penalty::GameManager* manager = penalty::GameManager::Instance();
    const engine::Camera* camera = engine::Camera::main();
    if (!_finger || !manager || !camera) return;
    // The user's turns are those with an odd kick count, and the tap waits until zaman has reached
    // 1.
    const bool usersTurn = manager->zaman >= 1.0f && manager->_run && !manager->IsOver() && manager->vurusCount % 2 == 1;
    if (!usersTurn || _tappedAtKick == manager->vurusCount) return;
    // Remembering the count keeps the following frames of the same turn from tapping again; the
    // initial -1 matches no odd count.
    _tappedAtKick = manager->vurusCount;
    const int w = engine::Screen::width(), h = engine::Screen::height();
    // The aims repeat after five taps: the sixth has _taps at 5, and 5 % 5 picks the first again.
    const engine::Vec3& aim = kAims[static_cast<std::size_t>(_taps++) % kAims.size()];
    const engine::ScreenPoint p = engine::CameraMath::WorldToScreen(camera->View(), w, h, aim);
    // Turns a height measured from the top into one from the bottom: in a window 720 high, 200
    // becomes 520.
    const engine::Vec2 point{p.pixels.x, static_cast<float>(h) - p.pixels.y};
    // The window's own mouse reports a position too; the scripted one, sampled later, wins.
    _finger->SetMousePosition(point);
    _finger->Tap(1, point);
}

} // namespace app
