#pragma once

// Keys of the strings table for the texts the game's states hand to the menus (the utility bar's
// headings and the match-day panels' texts); the menus' own texts are named in their layouts.
namespace ui::texts {

inline constexpr const char* kHeadingSettings = "heading.settings";
inline constexpr const char* kHeadingSelectTeams = "heading.selectTeams";
inline constexpr const char* kHeadingSelectKits = "heading.selectKits";
inline constexpr const char* kHeadingPreMatch = "heading.preMatch";
inline constexpr const char* kHeadingMatchSettings = "heading.matchSettings";
inline constexpr const char* kHeadingTeamManagement = "heading.teamManagement";
inline constexpr const char* kMatchDayPaused = "matchDay.paused";
inline constexpr const char* kMatchDayHalfTime = "matchDay.halfTime";
inline constexpr const char* kMatchDayFullTime = "matchDay.fullTime";
inline constexpr const char* kMatchDayNormalTimeOver = "matchDay.normalTimeOver";
inline constexpr const char* kMatchDayExtraTime = "matchDay.extraTime";

} // namespace ui::texts
