#pragma once
#include <string_view>

// The player animator's parameters that only the tackle, the fall and the set pieces drive (the rest
// are in InFieldStateSupport.h). The controller in data/animators/InFieldPlayer.json defines them.
namespace infield::setpieceanim {
inline constexpr std::string_view ExitStartTackled = "ExitStartTackled";
inline constexpr std::string_view ThrowBall = "ThrowBall";
inline constexpr std::string_view IsDoubleHandThrow = "IsDoubleHandThrow";
inline constexpr std::string_view CanContinueWithThrow = "CanContinueWithThrow";
} // namespace infield::setpieceanim
