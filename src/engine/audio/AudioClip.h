#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A mono sound held in memory as float samples in [-1, 1]. Clips are immutable once made and shared
// by pointer, so a voice playing on the audio thread can never see a clip change under it.
class AudioClip {
public:
    static constexpr int kDefaultFrequency = 44100;

    // Samples outside [-1, 1] are clamped and non-finite ones become silence. Throws
    // std::invalid_argument for a frequency that is not positive.
    AudioClip(std::string name, std::vector<float> samples, int frequency = kDefaultFrequency);

    static std::shared_ptr<const AudioClip> Create(std::string name, std::vector<float> samples,
                                                   int frequency = kDefaultFrequency);
    // A clip of `frames` frames of silence that holds no samples: it plays for as long as the sound
    // it stands for, for a run that nobody hears. Throws like the constructor.
    static std::shared_ptr<const AudioClip> Silent(std::string name, int frames, int frequency = kDefaultFrequency);
    // 16-bit PCM, full scale mapped to [-1, 1].
    static std::shared_ptr<const AudioClip> FromInt16(std::string name, const std::vector<std::int16_t>& samples,
                                                      int frequency = kDefaultFrequency);

    const std::string& name() const { return _name; }
    int frequency() const { return _frequency; }
    int channels() const { return 1; }
    // Number of sample frames.
    int samples() const { return _frames; }
    // Duration in seconds.
    float length() const { return static_cast<float>(lengthSeconds()); }
    double lengthSeconds() const { return static_cast<double>(_frames) / _frequency; }
    // The samples; empty for a silent clip.
    const std::vector<float>& data() const { return _data; }

private:
    std::string _name;
    std::vector<float> _data;
    int _frequency;
    int _frames = 0;
};

} // namespace engine
