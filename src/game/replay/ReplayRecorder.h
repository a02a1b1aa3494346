#pragma once
#include <cstddef>
#include <vector>

#include "game/replay/ReplayFrame.h"

class MatchSceneView;

// Keeps the last seconds of the match in a ring of frames made once: each frame overwrites the
// oldest, so taking one allocates nothing and the memory never grows. A frame is taken only when at
// least a 60th of a second of play has passed since the last (a paused match adds nothing, a display
// faster than 60 Hz does not shorten what is kept).
class ReplayRecorder {
public:
    static constexpr double kSecondsKept = 8.0;
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    static constexpr std::size_t kCapacity = static_cast<std::size_t>(kSecondsKept / kFrameSeconds + 0.5);

    ReplayRecorder();

    // Takes this frame of the match the view sees (as it stands after the frame's LateUpdate, which is
    // what is drawn). Returns whether a frame was taken.
    bool Record(const MatchSceneView& view);
    void Clear();

    std::size_t size() const { return _count; }
    bool empty() const { return _count == 0; }
    // 0 is the oldest kept.
    const ReplayFrame& At(std::size_t index) const { return _ring[(_first + index) % kCapacity]; }
    const ReplayFrame& Newest() const { return At(_count - 1); }
    // The frame on screen at that match time: the newest taken at or before it (the oldest for a time
    // before it). Not for an empty recorder.
    std::size_t IndexAt(double matchTime) const;

    // What the ring holds in memory, in bytes (all of it, from the start).
    static constexpr std::size_t MemoryBytes() { return kCapacity * sizeof(ReplayFrame); }

private:
    std::vector<ReplayFrame> _ring;
    std::size_t _first = 0;
    std::size_t _count = 0;
};
