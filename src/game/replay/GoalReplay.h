#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/RenderCamera.h"
#include "game/render/MatchSceneView.h"
#include "game/replay/ReplayCameras.h"
#include "game/replay/ReplayOverlay.h"
#include "game/replay/ReplayRecorder.h"
#include "game/replay/ReplaySounds.h"
#include "game/replay/ReplayTimeline.h"
#include "ui/MenuFactory.h"

class MatchManager;

// Shows every goal of a windowed match again. While the match is played it keeps the last seconds
// of it; a moment after a goal (kLeadInSeconds of play, the ball in the net and the whistle gone) it
// holds the whole world where it stands (time scale 0, no input reaching the players, the clock
// stopped) and plays what it kept through its own cameras, with the "REPLAY" mark; a tap, a click,
// Return or the pad's A (or B, or Escape) ends it early. Then the world goes on from the very frame it
// was held at, so the match is the same as one without replays. Off when the player switched replays
// off in the settings.
//
// The window calls AfterFrame after every frame; the match drawer asks Shown() what to draw.
class GoalReplay {
public:
    static constexpr double kLeadInSeconds = 1.0;

    // The replay's screen is laid out by uiFolder's replay.json.
    explicit GoalReplay(std::filesystem::path uiFolder = ui::DefaultUiFolder());
    ~GoalReplay();
    GoalReplay(const GoalReplay&) = delete;
    GoalReplay& operator=(const GoalReplay&) = delete;

    // Takes the frame just run (or, during a replay, moves the replay on by its real time).
    void AfterFrame();

    bool Playing() const { return _timeline.has_value(); }

    // What a replay shows now: the frame and the camera it is seen through. Null outside replays.
    struct Shot {
        const ReplayFrame* frame = nullptr;
        engine::RenderCamera camera;
        ReplayCamera cameraKind = ReplayCamera::Broadcast;
        // The index of the frame shown in the recorder.
        std::size_t index = 0;
    };
    const Shot* Shown() const { return Playing() ? &_shot : nullptr; }

    const ReplayRecorder& recorder() const { return _recorder; }
    const std::optional<ReplayTimeline>& timeline() const { return _timeline; }
    const ReplayStage& stage() const { return _stage; }
    // Replays played to the end or skipped since this was made.
    int replaysShown() const { return _replaysShown; }

private:
    void Watch(MatchManager* manager);
    void GoalScored(std::string scoreLine);
    void Begin();
    void End();
    void Aim();
    static bool SkipPressed();

    MatchSceneView _view;
    engine::Ref<MatchManager> _watched;
    ReplayRecorder _recorder;
    std::optional<ReplayTimeline> _timeline;
    ReplayStage _stage;
    Shot _shot;
    ReplayOverlay _overlay;
    ReplaySounds _sounds;
    std::optional<double> _goalTime;
    float _heldTimeScale = 1.0f;
    // The player's Replays switch, as it stood when the match was first seen.
    bool _switchedOn = false;
    // The replay's screen could not be built (its layout file is damaged): no replays this run.
    bool _unavailable = false;
    int _replaysShown = 0;
};
