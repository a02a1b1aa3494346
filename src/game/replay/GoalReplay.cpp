/*
 * Runs a cycle of recording, waiting and replaying from AfterFrame. Outside a replay each call
 * follows the current match manager and, with replays switched on and a ball in the scene, records
 * the frame; GoalScored only notes the time, and Begin is called once the lead-in has passed.
 * During a replay the same call moves the timeline and the camera instead, until End lets the
 * world go on.
 */
#include "game/replay/GoalReplay.h"

#include <exception>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputMapping.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/render/MatchDrawer.h"
#include "game/replay/ReplayPreference.h"
#include "match/entities/Goal.h"
#include "match/management/MatchManager.h"

GoalReplay::GoalReplay(std::filesystem::path uiFolder) : _overlay(std::move(uiFolder)) {}

// A replay still running is ended first, so the world is not left held. The manager's event is
// then let go, as it would otherwise call an object that is gone.
GoalReplay::~GoalReplay() {
    if (Playing()) End();
    Watch(nullptr);
}

void GoalReplay::Watch(MatchManager* manager) {
    if (manager == _watched.Get()) return;
    if (MatchManager* old = _watched.Get()) old->OnGoalScored.Remove<&GoalReplay::GoalScored>(this);
    _watched.Reset();
    _recorder.Clear();
    _goalTime.reset();
    if (!manager) return;
    // The switch is on the settings screen, out of any match: read once for each match.
    _switchedOn = ReplayPreference::On();
    manager->OnGoalScored.Add<&GoalReplay::GoalScored>(this);
    _watched = manager;
}

void GoalReplay::GoalScored(std::string) {
    if (_switchedOn && !_unavailable) _goalTime = engine::Time::timeAsDouble;
}

bool GoalReplay::SkipPressed() {
    using engine::Input;
    using engine::InputMapping;
    // A finger acts as the mouse.
    return Input::GetMouseButtonDown(0) || Input::GetButtonDown(InputMapping::kUiSubmit) ||
           Input::GetButtonDown(InputMapping::kUiCancel);
}

void GoalReplay::AfterFrame() {
    if (Playing()) {
        if (SkipPressed()) {
            End();
            return;
        }
        const double before = _timeline->MatchTime();
        // Unscaled, because Begin has set the time scale to 0.
        _timeline->Advance(engine::Time::unscaledDeltaTime);
        const ReplayFrame& shot = _recorder.At(_stage.shotIndex);
        // True in the step that passes the shot. With the shot at 10.01, a step from 10.00 to
        // 10.02 plays the kick; a step ending exactly on 10.01 leaves it to the next one.
        if (_stage.shotSeen && before <= shot.matchTime && shot.matchTime < _timeline->MatchTime())
            _sounds.PlayKick(_overlay.Root());
        if (_timeline->Finished()) {
            End();
            return;
        }
        Aim();
        return;
    }

    _view.Refresh();
    Watch(_view.manager());
    if (!_view.ball() || !_switchedOn) return;
    _recorder.Record(_view);
    // The small allowance lets a sum of frame times that falls a hair short of one second still
    // count.
    if (_goalTime && engine::Time::timeAsDouble - *_goalTime >= kLeadInSeconds - 1e-9) Begin();
}

void GoalReplay::Begin() {
    const double goalTime = *_goalTime;
    _goalTime.reset();
    if (_recorder.empty() || _recorder.At(0).matchTime > goalTime) return;
    // Its screen is built from the ui's data the first time; should that fail, the match goes on
    // without replays rather than end.
    try {
        _overlay.Root();
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("goal replays are off: ") + e.what());
        _unavailable = true;
        return;
    }
    const std::size_t goalIndex = _recorder.IndexAt(goalTime);

    std::vector<ReplayStage::GoalLine> lines;
    for (const auto& ref : _view.goals())
        if (const Goal* goal = ref.Get()) lines.push_back({goal->transform().position(), goal->transform().rotation()});
    _stage = ReplayStage::Of(_recorder, goalIndex, lines);
    _timeline.emplace(_recorder.At(0).matchTime, _recorder.Newest().matchTime, goalTime);

    // Kept before it is overwritten, so End can give back the scale that was in force, whatever it
    // was.
    _heldTimeScale = engine::Time::timeScale;
    engine::Time::timeScale = 0.0f;
    engine::Runtime::SetWorldHeld(true);
    _sounds.Hush();
    Aim();
}

void GoalReplay::End() {
    _timeline.reset();
    _overlay.Hide();
    _sounds.Resume();
    engine::Runtime::SetWorldHeld(false);
    engine::Time::timeScale = _heldTimeScale;
    ++_replaysShown;
}

void GoalReplay::Aim() {
    _shot.index = _recorder.IndexAt(_timeline->MatchTime());
    // Points into the recorder, which is neither added to nor cleared while a replay plays.
    _shot.frame = &_recorder.At(_shot.index);
    _shot.cameraKind = _timeline->Camera();
    _shot.camera = ReplayCameras::For(_shot.cameraKind, *_shot.frame, _recorder.At(_stage.shotIndex), _stage,
                                      MatchDrawer::kVerticalFieldOfView);
    _overlay.Show(_shot.cameraKind);
}
