#pragma once
#include "common/PenaltySingleton.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {
class AudioSource;
}

namespace penalty {

// The shoot-out's sounds: the kick, the cheer of a goal and the crowd under everything. The scene
// wires the ball's launch and the goal trigger to the two plays.
class SoundManager : public Singleton<SoundManager> {
public:
    engine::Ref<engine::AudioSource> _ballKickAS;
    engine::Ref<engine::AudioSource> _goalAS;
    engine::Ref<engine::AudioSource> _matchAmbience;

    void PlayBallKickedSound();
    // The form the ball's launch event calls; the launch's values do not change the sound.
    void PlayBallKickedSound(float flightTime, float velocity, engine::Vec3 initial, engine::Vec3 target) {
        PlayBallKickedSound();
    }
    void PlayGoalScoredSound();
};

} // namespace penalty
