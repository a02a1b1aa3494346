/*
 * Ties objects in the match scene to the code that looks them up: one constant serves both the
 * naming and the search, so changing a string here changes both together. Names listed below a
 * side, team or player recur for home and away, so a search for one has to start from the right
 * parent, not from the whole scene. These are plain C strings, so compare their contents, because
 * == on two pointers compares addresses.
 */
#pragma once
// Object names in the match scene, shared by the builder and whatever looks objects up by name.
#include <string>

namespace MatchSceneNames {

inline constexpr const char* Scene = "GameOnScene";

inline constexpr const char* Ground = "Ground";
inline constexpr const char* Pitch = "Pitch";
inline constexpr const char* CentreSpot = "CentreSpot";
inline constexpr const char* LeftThrowInTrigger = "LeftThrowInTrigger";
inline constexpr const char* RightThrowInTrigger = "RightThrowInTrigger";
// The object's text differs from the constant's name, so a search through logs or data needs
// "PasEngelle".
inline constexpr const char* BallStopper = "PasEngelle";

inline constexpr const char* Ball = "Ball";
inline constexpr const char* BallModel = "BallModel";

inline constexpr const char* RootTeam = "RootTeam";
inline constexpr const char* HomeSide = "HomeSide";
inline constexpr const char* AwaySide = "AwaySide";
inline constexpr const char* HomeTeam = "TeamHome";
inline constexpr const char* AwayTeam = "TeamAway";

// Below each side.
inline constexpr const char* Goal = "Goal";
inline constexpr const char* GoalTrigger = "GoalTrigger";
inline constexpr const char* GoalLineReference = "GoalLineReference";
inline constexpr const char* ShotTargetReferencePoint = "ShotTargetReferencePoint";
inline constexpr const char* EighteenArea = "EighteenArea";
inline constexpr const char* GoalLine = "GoalLine";
inline constexpr const char* LeftGoalLineVolume = "LeftGoalLineVolume";
inline constexpr const char* CentralGoalLineVolume = "CentralGoalLineVolume";
inline constexpr const char* RightGoalLineVolume = "RightGoalLineVolume";

// Below each team.
inline constexpr const char* RootPlayers = "RootPlayers";
inline constexpr const char* RootFormations = "RootFormations";
inline constexpr const char* PlayerSupportSpots = "PlayerSupportSpots";
inline constexpr const char* KickOffRefDirection = "KickOffRefDirection";
// The layout constant of this name is x = -29.5, z = 44.5 in the side's own frame. For the away
// side, turned half a turn, that is x = 29.5, z = -44.5 in the world.
inline constexpr const char* LeftCornerKickSpot = "LeftCornerKickSpot";
inline constexpr const char* RightCornerKickSpot = "RightCornerKickSpot";
inline constexpr const char* LeftGoalKickSpot = "LeftGoalKickSpot";
inline constexpr const char* RightGoalKickSpot = "RightGoalKickSpot";
inline constexpr const char* CornerKickDefendRegion = "CornerKickDefendRegion";
inline constexpr const char* CornerKickSupportRegion = "CornerKickSupportRegion";

// Players: the goalkeeper first, then the outfield players numbered 1 to 10.
inline constexpr const char* GoalKeeper = "GoalKeeper";
// InFieldPlayer(6) gives "InFieldPlayer (6)", with a space before the bracket. The number is not
// checked, so 0 or 11 yields a name outside the 1 to 10 range. The string is returned by value;
// keep it while using its c_str().
inline std::string InFieldPlayer(int number) { return "InFieldPlayer (" + std::to_string(number) + ")"; }

// Below each player.
inline constexpr const char* Model = "Model";
inline constexpr const char* Body = "Body";
inline constexpr const char* Kit = "Kit";
inline constexpr const char* Gloves = "Gloves";
inline constexpr const char* RadarItem = "RadarItem";

inline constexpr const char* MainCamera = "Main Camera";
inline constexpr const char* SoundManager = "SoundManager";
inline constexpr const char* MatchManager = "MatchManager";
inline constexpr const char* ScoreRecord = "ScoreRecord";
inline constexpr const char* HomeFlagPlane = "FlagPlaneHome";
inline constexpr const char* VisitorFlagPlane = "FlagPlaneVisitor";

} // namespace MatchSceneNames
