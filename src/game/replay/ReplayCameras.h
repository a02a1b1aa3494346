#pragma once
#include <cstddef>
#include <span>

#include "engine/math/Math.h"
#include "engine/render/RenderCamera.h"
#include "game/replay/ReplayTimeline.h"

struct ReplayFrame;
class ReplayRecorder;

// Where a goal's replay is filmed from, worked out once from what was kept: the goal the ball went
// into, the scorer (the last player to touch the ball before it crossed the line), the frame he shot
// in (the last one with the ball at his feet) and the side of the goal the ball came in from.
struct ReplayStage {
    engine::Vec3 goalCentre{0, 0, 0};   // the middle of the goal line
    engine::Vec3 goalForward{0, 0, 1};  // from the goal into the pitch
    engine::Vec3 goalRight{1, 0, 0};
    int scorer = -1;
    // The shot's frame, when the ball was seen at the scorer's feet (else the goal's frame).
    std::size_t shotIndex = 0;
    bool shotSeen = false;
    // +1 or -1 along goalRight: where the low camera beside the goal stands.
    float side = 1.0f;

    // goalLines: the goals' positions and rotations (+z out of each goal); the one nearest the ball
    // in the goal's frame is the one scored in.
    struct GoalLine {
        engine::Vec3 centre;
        engine::Quat rotation;
    };
    static ReplayStage Of(const ReplayRecorder& kept, std::size_t goalIndex, std::span<const GoalLine> goalLines);
};

namespace ReplayCameras {

// Metres and degrees of the two replay cameras.
inline constexpr float kBehindDistance = 5.0f;
inline constexpr float kBehindHeight = 2.1f;
inline constexpr float kBehindFieldOfView = 42.0f;
inline constexpr float kBesideGoalOut = 5.5f;     // beyond the post, along the goal line
inline constexpr float kBesideGoalInfield = 3.0f; // in front of the goal line
inline constexpr float kBesideGoalHeight = 0.8f;
inline constexpr float kBesideGoalFieldOfView = 46.0f;
// Within this of his feet (metres, on the grass) the ball counts as the scorer's.
inline constexpr float kAtFeet = 1.3f;

// The camera of `kind` for the frame shown: the broadcast camera as it stood, or one of the replay's
// own, placed by the stage (`shot` is the frame the scorer shot in).
engine::RenderCamera For(ReplayCamera kind, const ReplayFrame& shown, const ReplayFrame& shot, const ReplayStage& stage,
                         float broadcastFieldOfView);

} // namespace ReplayCameras
