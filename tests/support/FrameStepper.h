#pragma once
#include "engine/core/Runtime.h"

namespace scenetest {

inline constexpr float kFrame = 1.0f / 60.0f;

// Steps the runtime with the fixed frame time; a test fixture takes these on as its own.
struct FrameStepper {
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::Runtime::Step(kFrame);
    }
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
    // Steps until `done` holds, at most maxFrames; the frames stepped, or -1.
    template <typename Pred>
    static int FramesUntil(Pred&& done, int maxFrames = 600) {
        for (int i = 1; i <= maxFrames; ++i) {
            Frames(1);
            if (done()) return i;
        }
        return -1;
    }
};

} // namespace scenetest
