#pragma once
#include "engine/render/Image.h"

// The match's generated pictures. They are made from arithmetic alone (a hash for the random look),
// never from the game's random generator, so drawing a match never changes how it plays.
namespace MatchTextures {

// Metres of pitch length one repeat of the grass picture covers: a light and a dark mown band.
inline constexpr float kGrassRepeat = 11.25f;

// Two mown bands (light in the upper half of the rows, dark in the lower) with blades of noise.
engine::Image Grass(int size = 256);
// Rows of spectators in seats: `seats` wide and `rows` high, each seat `seatPixels` square.
engine::Image Crowd(int seats = 32, int rows = 8, int seatPixels = 8);
// A white ball with the twelve dark patches of a classic football, mapped round the sphere (u round
// the equator, v from the south pole to the north).
engine::Image Ball(int width = 128, int height = 64);
// A white net: a square mesh on a clear background (clear texels are cut out when drawn).
engine::Image Net(int size = 64, int cells = 4);

// A number from a position and a seed, evenly spread over [0, 1).
float Hash(int x, int y, int seed);

} // namespace MatchTextures
