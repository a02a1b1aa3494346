/*
 * Puts the shared clocks, frame count and step settings back to the values they start with.
 */
#include "engine/time/Time.h"

namespace engine {

void Time::Reset() {
    deltaTime = unscaledDeltaTime = 0.0f;
    fixedDeltaTime = 0.02f;
    timeScale = 1.0f;
    maximumDeltaTime = 0.1f;
    time = unscaledTime = fixedTime = 0.0f;
    timeAsDouble = unscaledTimeAsDouble = 0.0;
    frameCount = 0;
    inFixedTimeStep = false;
}

} // namespace engine
