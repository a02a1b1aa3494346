#pragma once
// The physics layers and object tags the game's scenes use. The layer names are given to the engine
// at start-up (GameSetup); the scenes put their objects on them by index.

namespace GameLayers {

inline constexpr int Ground = 8;       // the grass: what the ball rolls on
inline constexpr int Player = 9;       // players' bodies and ball-touch volumes
inline constexpr int EighteenArea = 10; // penalty-area volumes, found by a ray straight down
inline constexpr int Ball = 11;
inline constexpr int GoalFrame = 12;   // posts, bar and net
inline constexpr int Boundary = 13;    // the volumes that hear the ball leave play or enter a goal
inline constexpr int PenaltyAim = 14;  // the shoot-out's aiming board: only the aim ray meets it

inline constexpr const char* GroundName = "Ground";
inline constexpr const char* PlayerName = "Player";
inline constexpr const char* EighteenAreaName = "EighteenArea";
inline constexpr const char* BallName = "Ball";
inline constexpr const char* GoalFrameName = "GoalFrame";
inline constexpr const char* BoundaryName = "Boundary";
inline constexpr const char* PenaltyAimName = "PenaltyAim";

} // namespace GameLayers

namespace GameTags {

inline constexpr const char* Ball = "Ball";
inline constexpr const char* Goalkeeper = "kaleci";
inline constexpr const char* Player = "Player";
inline constexpr const char* MainCamera = "MainCamera";

} // namespace GameTags
