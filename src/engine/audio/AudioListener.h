#pragma once
#include "engine/scene/Component.h"

namespace engine {

// The ears of the scene. Sounds are not placed in space, so all that matters here is the master
// volume every voice is multiplied by, in [0, 1].
class AudioListener : public Component {
public:
    static float volume() { return _volume; }
    static void SetVolume(float value);

private:
    static inline float _volume = 1.0f;
};

} // namespace engine
