#pragma once
#include "engine/math/Math.h"

class Ball;
class Player;

// How a keeper whose side's defence plays it (DefendTactic::KeeperDivesAndParries) meets a shot:
// he dives for a ball he cannot reach standing, holds it by his goalkeeping and the ball's speed,
// and pushes away a hard one he only gets his hands to at the edge of his reach.
namespace goalkeeper::saves {

// Whether the keeper's side plays these saves; otherwise he dives only with time to spare and
// holds whatever he reaches.
bool KeeperDivesAndParries(const Player& keeper);
// Metres from the keeper within which he meets the ball standing, without a dive.
float StandingReach(const Player& keeper);
// The chance, 0 to 1, that the keeper holds a ball arriving at `ballSpeed` m/s.
float CatchChance(const Player& keeper, float ballSpeed);
// Whether a diving keeper's hands get to the ball where it is: within his standing reach of where the
// dive has carried him, and no higher than his height, his jump and his arms.
bool IsWithinDivingReach(const Player& keeper, const engine::Vec3& ballPosition);
// A hard ball met at the edge of the keeper's reach: the share of his reach beyond which it is pushed
// away rather than held.
bool IsAtEdgeOfReach(const Player& keeper, const engine::Vec3& ballPosition);
// Pushes the ball away from the keeper's goal on the side it came (`side` > 0: his right), at the
// given share of its speed, as a keeper's parry does, and tells the side he touched it.
void Parry(Player& keeper, Ball& ball, float side, float speedShare);

} // namespace goalkeeper::saves
