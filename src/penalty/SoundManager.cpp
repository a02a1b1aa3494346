/*
 * Starts the kick or goal sound on its audio source, or does nothing when that reference is empty.
 */
#include "penalty/SoundManager.h"

#include "engine/audio/AudioSource.h"

namespace penalty {

void SoundManager::PlayBallKickedSound() {
    if (engine::AudioSource* source = _ballKickAS.Get()) source->Play();
}

void SoundManager::PlayGoalScoredSound() {
    if (engine::AudioSource* source = _goalAS.Get()) source->Play();
}

} // namespace penalty
