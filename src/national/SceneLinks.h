#pragma once

// Loading the game's screens by build index from menu buttons. An index no scene is registered
// under (a screen this build lacks) is reported in one log line and the player stays where they are.
namespace SceneLinks {

inline constexpr int Entry = 0;
inline constexpr int HomeCountry = 1;
inline constexpr int Hub = 3;
inline constexpr int FrontEnd = 4;
inline constexpr int PenaltyIntro = 5;
inline constexpr int Scores = 6;

// True when a load was queued.
bool Load(int buildIndex);
bool Load(const char* sceneName);

} // namespace SceneLinks
