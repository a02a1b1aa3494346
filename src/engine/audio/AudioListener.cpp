/*
 * Clamps the shared master volume to [0, 1]; non-finite values become 0.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioListener::SetVolume(float value) { _volume = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f; }

} // namespace engine
