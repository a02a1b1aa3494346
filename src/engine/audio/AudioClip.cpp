/*
 * Builds clips through factories that all end in the constructor, which checks the frequency and
 * brings each sample into range before the clip is shared as const.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int frequency)
    : _name(std::move(name)), _data(std::move(samples)), _frequency(frequency) {
    if (frequency <= 0)
        throw std::invalid_argument("AudioClip \"" + _name + "\": frequency must be positive, got " +
                                    std::to_string(frequency));
    // The finite test comes first because std::clamp would let NaN through.
    for (float& s : _data) s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
    _frames = static_cast<int>(_data.size());
}

// The clip is made non-const so its frame count can be set without samples: 22050 frames at 44100
// Hz last 0.5 s while data() stays empty.
std::shared_ptr<const AudioClip> AudioClip::Silent(std::string name, int frames, int frequency) {
    auto clip = std::make_shared<AudioClip>(std::move(name), std::vector<float>{}, frequency);
    clip->_frames = std::max(frames, 0);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int frequency) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples), frequency);
}

std::shared_ptr<const AudioClip> AudioClip::FromInt16(std::string name, const std::vector<std::int16_t>& samples,
                                                      int frequency) {
    std::vector<float> data(samples.size());
    // -32768 / 32767 falls just below -1, and the constructor clamps it to -1.
    std::transform(samples.begin(), samples.end(), data.begin(),
                   [](std::int16_t s) { return static_cast<float>(s) / 32767.0f; });
    return Create(std::move(name), std::move(data), frequency);
}

} // namespace engine
