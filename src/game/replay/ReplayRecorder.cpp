/*
 * Copies the state of the match into a fixed ring and finds a frame again by its match time.
 * Record fills the slot after the newest frame, or the oldest slot once the ring is full, and
 * moves _first and _count to match. At turns these two into positions counted from the oldest,
 * which is what IndexAt searches.
 */
#include "game/replay/ReplayRecorder.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/render/MatchSceneView.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/entities/Team.h"
#include "match/management/CameraController.h"
#include "match/management/MatchManager.h"
#include "match/management/TimeManager.h"

namespace {

// A little less than a frame, so 60 Hz frames whose times round down are all kept.
constexpr double kFrameTolerance = 1e-4;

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
    // At 120 Hz a frame 0.0083 s after the newest is refused and the next, 0.0167 s after it, is
    // taken.
    if (_count > 0 && now - Newest().matchTime < kFrameSeconds - kFrameTolerance) return false;

    std::size_t slot;
    if (_count < kCapacity) {
        slot = (_first + _count) % kCapacity;
        ++_count;
    } else {
        // With all 480 slots in use and _first at 479, slot 479 is refilled and _first wraps to 0.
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
        PlayerPose& pose = frame.players[static_cast<std::size_t>(i)];
        const Player* player = players[static_cast<std::size_t>(i)].Get();
        // The slot may hold an older frame's pose, which must not be drawn for a player who is
        // gone.
        pose.drawn = false;
        if (!player) continue;
        PlayerPose::Take(*player, pose);
        if (player == ball->OwnerWithLastTouch) frame.lastTouch = i;
    }
    BallPose::Take(*ball, frame.ball);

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
    // Looks for the first frame later than the time; the one before it is the answer. For times
    // 1.0, 1.1 and 1.2 and a search for 1.15, low ends at 2 and the result is 1.
    while (low < high) {
        const std::size_t mid = (low + high) / 2;
        if (At(mid).matchTime <= matchTime) low = mid + 1;
        else high = mid;
    }
    return low == 0 ? 0 : low - 1;
}
