/*
 * Finds out from the kept frames where a goal's replay is filmed from, and then gives the camera
 * for a frame shown. Of comes first and picks the goal, the scorer and the shot's frame; For takes
 * that stage together with the frame and keeps nothing between calls.
 */
#include "game/replay/ReplayCameras.h"

#include "game/replay/ReplayFrame.h"
#include "game/replay/ReplayRecorder.h"

using engine::Vec3;
namespace V = engine::Vector3;

namespace {

Vec3 Flat(const Vec3& v) { return {v.x, 0.0f, v.z}; }

float FlatDistance(const Vec3& a, const Vec3& b) { return V::Magnitude(Flat(a - b)); }

engine::RenderCamera Looking(const Vec3& from, const Vec3& at, float fieldOfView) {
    engine::RenderCamera camera;
    camera.position = from;
    const Vec3 direction = at - from;
    // Two points that all but coincide give no direction to look in, so the camera then looks
    // along the world's forward axis.
    camera.rotation = engine::Quaternion::LookRotation(V::SqrMagnitude(direction) > 1e-6f ? direction : V::forward);
    camera.verticalFieldOfView = fieldOfView;
    camera.nearClip = 0.2f;
    camera.farClip = 600.0f;
    return camera;
}

} // namespace

ReplayStage ReplayStage::Of(const ReplayRecorder& kept, std::size_t goalIndex, std::span<const GoalLine> goalLines) {
    ReplayStage stage;
    if (kept.empty()) return stage;
    const ReplayFrame& goalFrame = kept.At(goalIndex);
    const Vec3 ball = goalFrame.ball.centre;

    float nearest = -1.0f;
    for (const GoalLine& line : goalLines) {
        const float distance = V::Distance(line.centre, ball);
        // A negative value means that no goal has been taken yet, so the first is accepted at any
        // distance. On a tie the earlier one stays.
        if (nearest >= 0.0f && distance >= nearest) continue;
        nearest = distance;
        stage.goalCentre = line.centre;
        stage.goalForward = line.rotation * V::forward;
        stage.goalRight = line.rotation * V::right;
    }
    stage.side = V::Dot(ball - stage.goalCentre, stage.goalRight) < 0.0f ? -1.0f : 1.0f;

    stage.scorer = goalFrame.lastTouch;
    // The shot: the last frame before the goal with the ball at the scorer's feet; without one (a
    // deflection, say), the goal's own frame.
    stage.shotIndex = goalIndex;
    // Goes back from the goal's frame towards frame 0. The index is unsigned, so it is tested
    // before it is lowered: a goalIndex of 2 visits 2, 1 and 0 at most.
    if (stage.scorer >= 0)
        for (std::size_t i = goalIndex + 1; i-- > 0;) {
            const ReplayFrame& frame = kept.At(i);
            if (stage.scorer >= frame.playerCount) break;
            const PlayerPose& scorer = frame.players[static_cast<std::size_t>(stage.scorer)];
            if (scorer.drawn && FlatDistance(scorer.feet, frame.ball.centre) <= ReplayCameras::kAtFeet) {
                stage.shotIndex = i;
                stage.shotSeen = true;
                break;
            }
        }
    return stage;
}

namespace ReplayCameras {

engine::RenderCamera For(ReplayCamera kind, const ReplayFrame& shown, const ReplayFrame& shot, const ReplayStage& stage,
                         float broadcastFieldOfView) {
    switch (kind) {
    case ReplayCamera::Broadcast: {
        engine::RenderCamera camera;
        camera.position = shown.cameraPosition;
        camera.rotation = shown.cameraRotation;
        camera.verticalFieldOfView = broadcastFieldOfView;
        camera.nearClip = 1.0f;
        camera.farClip = 600.0f;
        return camera;
    }
    case ReplayCamera::BehindScorer: {
        // Up to the shot the camera follows the scorer; from then on it stays where he shot from.
        const ReplayFrame& at = shown.matchTime <= shot.matchTime ? shown : shot;
        Vec3 anchor = at.ball.centre;
        if (stage.scorer >= 0 && stage.scorer < at.playerCount && at.players[static_cast<std::size_t>(stage.scorer)].drawn)
            anchor = at.players[static_cast<std::size_t>(stage.scorer)].feet;
        Vec3 away = V::Normalized(Flat(anchor - stage.goalCentre));
        // A unit vector has a squared length of 1, so less than half means the anchor is
        // practically on the goal's centre and gives no direction.
        if (V::SqrMagnitude(away) < 0.5f) away = stage.goalForward;
        const Vec3 from = Flat(anchor) + away * kBehindDistance + V::up * kBehindHeight;
        // Between the ball and the goal's mouth, so both stay in the picture.
        const Vec3 mouth = stage.goalCentre + V::up * 1.2f;
        // Aims three tenths of the way from the ball to the mouth: a ball at (0, 0, 20) and a goal
        // at the origin give (0, 0.36, 14).
        return Looking(from, V::Lerp(shown.ball.centre, mouth, 0.3f), kBehindFieldOfView);
    }
    case ReplayCamera::BesideGoal: {
        // With the goal at the origin facing +z, goalRight along +x and a side of -1, the camera
        // stands at (-5.5, 0.8, 3).
        const Vec3 from = stage.goalCentre + stage.goalRight * (stage.side * kBesideGoalOut) +
                          stage.goalForward * kBesideGoalInfield + V::up * kBesideGoalHeight;
        return Looking(from, shown.ball.centre, kBesideGoalFieldOfView);
    }
    }
    return {};
}

} // namespace ReplayCameras
