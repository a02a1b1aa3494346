#pragma once
#include <cstdint>

#include "engine/audio/synth/BufferOps.h"

// The recipes behind GameSounds: each returns mono samples at 44100 Hz, peak-normalised to the level
// it should sit at next to the others, and always the same samples for the same arguments.
namespace sound_recipes {

using engine::synth::Samples;

// Eight-second loop at 120 beats a minute: I-vi-IV-V in C with pad, bass, arpeggio and soft drums.
Samples MenuMusic();
// Eight-second loop of a crowd murmuring, swelling and easing.
Samples MatchAmbience();
// The crowd erupting and settling, with an air horn over it.
Samples GoalRoar();
// The ball struck: a low thump with the slap of the boot. `weight` > 1 for a harder hit.
Samples Kick(std::uint32_t seed, float weight);
Samples ButtonClick();
// A referee's pea whistle: two tones warbling with the pea's trill.
Samples Whistle(float seconds);
// The crowd cheering a penalty.
Samples CrowdCheer(float seconds, std::uint32_t seed);
// The crowd's "ooh... aww" after a miss.
Samples MissGroan();

// How many samples each recipe returns, worked out without making them: a run that nobody hears makes
// silent clips of these lengths, which play for as long as the real ones.
int MenuMusicLength();
int MatchAmbienceLength();
int GoalRoarLength();
int KickLength();
int ButtonClickLength();
int WhistleLength(float seconds);
int CrowdCheerLength(float seconds);
int MissGroanLength();

} // namespace sound_recipes
