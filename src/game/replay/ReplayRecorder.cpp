#include "game/replay/ReplayRecorder.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/render/InfoWidgets.h"
#include "game/render/MatchSceneView.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/entities/PlayerInfoWidget.h"
#include "match/entities/Team.h"
#include "match/management/CameraController.h"
#include "match/management/MatchManager.h"
#include "match/management/TimeManager.h"
#include "scenes/MatchSceneLayout.h"

namespace {

// A little less than a frame, so 60 Hz frames whose times round down are all kept.
constexpr double kFrameTolerance = 1e-4;

void TakePlayer(const Player& player, ReplayPlayerPose& out) {
    const engine::Animator* animator = player.Animator();
    out.drawn = animator && player.gameObject().activeInHierarchy();
    if (!out.drawn) return;
    out.rigRoot = animator->rigRoot().localToWorldMatrix();
    out.pose = animator->localPose();
    out.headForward = animator->GetHeadForward();
    out.feet = player.transform().position();
    out.forward = player.transform().forward();
    out.controlRing = InfoWidgets::IsShown(player.PlayerControlInfoWidget());
    const PlayerInfoWidget* direction = player.PlayerDirectionInfoWidget();
    out.directionArrow = InfoWidgets::IsShown(direction);
    if (out.directionArrow) out.arrowForward = InfoWidgets::RootOf(direction)->transform().forward();
}

void TakeBall(const Ball& ball, ReplayBallPose& out) {
    out.drawn = ball.gameObject().activeInHierarchy();
    out.radius = ball.Radius() > 0.0f ? ball.Radius() : MatchSceneLayout::BallRadius;
    out.centre = ball.Centre();
    // The model carries the spin; the ball's own object only moves.
    const engine::GameObject* model = ball.BallModel();
    out.spin = model ? model->transform().rotation() : ball.transform().rotation();
    out.trailCount = 0;
    if (const engine::TrailRenderer* trail = ball.trailRenderer) {
        out.trailCount = std::min<int>(trail->positionCount(), static_cast<int>(out.trail.size()));
        for (int i = 0; i < out.trailCount; ++i) {
            out.trail[static_cast<std::size_t>(i)] = trail->GetPosition(i);
            out.trailWidths[static_cast<std::size_t>(i)] = trail->WidthAt(i);
        }
    }
}

} // namespace

ReplayRecorder::ReplayRecorder() : _ring(kCapacity) {}

void ReplayRecorder::Clear() {
    _first = 0;
    _count = 0;
}

bool ReplayRecorder::Record(const MatchSceneView& view) {
    const Ball* ball = view.ball();
    if (!ball) return false;
    const double now = engine::Time::timeAsDouble;
    if (_count > 0 && now - Newest().matchTime < kFrameSeconds - kFrameTolerance) return false;

    std::size_t slot;
    if (_count < kCapacity) {
        slot = (_first + _count) % kCapacity;
        ++_count;
    } else {
        slot = _first;
        _first = (_first + 1) % kCapacity;
    }
    ReplayFrame& frame = _ring[slot];
    frame.matchTime = now;
    frame.frameNumber = engine::Time::frameCount;

    const auto& players = view.players();
    frame.playerCount = static_cast<int>(std::min(players.size(), frame.players.size()));
    frame.lastTouch = -1;
    for (int i = 0; i < frame.playerCount; ++i) {
        ReplayPlayerPose& pose = frame.players[static_cast<std::size_t>(i)];
        const Player* player = players[static_cast<std::size_t>(i)].Get();
        pose.drawn = false;
        if (!player) continue;
        TakePlayer(*player, pose);
        if (player == ball->OwnerWithLastTouch) frame.lastTouch = i;
    }
    TakeBall(*ball, frame.ball);

    if (const CameraController* camera = view.camera()) {
        frame.cameraPosition = camera->transform().position();
        frame.cameraRotation = camera->transform().rotation();
    }
    const MatchManager* manager = view.manager();
    frame.homeGoals = manager && manager->TeamHome ? manager->TeamHome->Goals : 0;
    frame.awayGoals = manager && manager->TeamAway ? manager->TeamAway->Goals : 0;
    const TimeManager* clock = view.clock();
    frame.minutes = clock ? clock->Minutes : 0;
    frame.seconds = clock ? clock->Seconds : 0;
    return true;
}

std::size_t ReplayRecorder::IndexAt(double matchTime) const {
    // Binary search over the ring's times, which only grow.
    std::size_t low = 0, high = _count;
    while (low < high) {
        const std::size_t mid = (low + high) / 2;
        if (At(mid).matchTime <= matchTime) low = mid + 1;
        else high = mid;
    }
    return low == 0 ? 0 : low - 1;
}
