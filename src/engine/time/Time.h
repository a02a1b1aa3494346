#pragma once

namespace engine {

// Frame timing. deltaTime is the frame time times timeScale (inside a fixed step it is the fixed step);
// time is the scaled time since start. The runtime owns the writes.
struct Time {
    static inline float deltaTime = 0.0f;
    static inline float unscaledDeltaTime = 0.0f;
    static inline float fixedDeltaTime = 0.02f;
    static inline float timeScale = 1.0f;
    static inline float maximumDeltaTime = 0.1f;
    static inline float time = 0.0f;
    static inline float unscaledTime = 0.0f;
    static inline float fixedTime = 0.0f;
    static inline int frameCount = 0;
    static inline bool inFixedTimeStep = false;

    // Precise clocks behind `time` and `unscaledTime`, so long runs do not drift.
    static inline double timeAsDouble = 0.0;
    static inline double unscaledTimeAsDouble = 0.0;

    static void Reset();
};

} // namespace engine
