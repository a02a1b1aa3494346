#pragma once
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class GameObject;
}

// What a replay sounds like: the crowd goes on, the match's other sounds (the goal's roar, the
// whistle) wait paused until the match does, and the shot is heard again when the replay reaches it,
// from a source of the replay's own so the match's kick source is left as it was.
class ReplaySounds {
public:
    // Pauses every playing sound of the match but the crowd.
    void Hush();
    // Lets the paused sounds go on from where they stopped.
    void Resume();
    // The kick of the shot, from a source on `host`, as loud as the match's own kicks.
    void PlayKick(engine::GameObject& host);

private:
    std::vector<engine::Ref<engine::AudioSource>> _paused;
    engine::Ref<engine::AudioSource> _kick;
};
