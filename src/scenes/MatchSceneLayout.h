#pragma once
// Every number the match scene is built from, in one place, so play can be tuned without hunting
// through the builders. Metres, degrees, kilograms.
//
// Side frames: each side's objects are laid out in its own frame, +z towards the opponent's goal and
// the side's own goal line at z = -HalfLength. The home side's frame is the world's; the away side's
// is turned half a turn about y, so the same numbers describe both halves of the pitch.
#include <array>

#include "engine/math/Math.h"

namespace MatchSceneLayout {

// ------------------------------------------------------------------------------------------ pitch
inline constexpr float HalfLength = 45.0f; // goal lines at z = -45 and +45
inline constexpr float HalfWidth = 30.0f;  // touch lines at x = -30 and +30
// Grass beyond the lines, so a ball that goes out rolls on for a while before the edge.
inline constexpr float GroundMarginX = 15.0f;
inline constexpr float GroundMarginZ = 15.0f;
inline constexpr float GroundThickness = 1.0f;
inline constexpr float GroundBounciness = 0.6f;
inline constexpr float GroundFriction = 0.6f;

// Markings (drawn, not collided with).
inline constexpr float LineWidth = 0.12f;
inline constexpr float CentreCircleRadius = 9.15f;
inline constexpr float SpotRadius = 0.15f;
inline constexpr float PenaltySpotDistance = 11.0f;
inline constexpr float PenaltyArcRadius = 9.15f;
inline constexpr float CornerArcRadius = 1.0f;
inline constexpr float GoalAreaHalfWidth = 9.16f; // 5.5 beyond each post
inline constexpr float GoalAreaDepth = 5.5f;

// Penalty areas: trigger volumes on the "EighteenArea" layer. Their top stays below 1 m, the height
// from which a player looks straight down for the area he stands in.
inline constexpr float PenaltyAreaWidth = 40.3f;
inline constexpr float PenaltyAreaDepth = 16.5f;
inline constexpr float PenaltyAreaBottom = -0.5f;
inline constexpr float PenaltyAreaTop = 0.5f;

// ------------------------------------------------------------------------------------------ ball
inline constexpr float BallRadius = 0.11f;
inline constexpr float BallMass = 0.43f;
inline constexpr float BallDrag = 0.1f;
inline constexpr float BallAngularDrag = 0.5f;
inline constexpr float BallBounciness = 0.6f;
inline constexpr float BallTrailTime = 0.4f;
inline constexpr float BallTrailMinVertexDistance = 0.2f;
// Kick-off spot height of the ball's centre: resting on the grass.
inline constexpr engine::Vec3 BallStart{0.0f, BallRadius, 0.0f};

// Boundary volumes begin one ball diameter beyond their line: the ball is out once all of it is over.
inline constexpr float OutOfPlayOffset = 2.0f * BallRadius;
// How far beyond the line and how high the boundary volumes reach, so lofted balls are caught too.
inline constexpr float BoundaryVolumeDepth = 12.0f;
inline constexpr float BoundaryVolumeHeight = 25.0f;

// ------------------------------------------------------------------------------------------ goals
inline constexpr float GoalMouthWidth = 7.32f; // between the inner edges of the posts
inline constexpr float GoalMouthHeight = 2.44f; // ground to the underside of the bar
inline constexpr float PostRadius = 0.06f;
inline constexpr float GoalFrameBounciness = 0.6f;
inline constexpr float NetDepth = 2.0f;
inline constexpr float NetThickness = 0.05f;
// A net swallows the ball: it hardly bounces and grips.
inline constexpr float NetBounciness = 0.05f;
inline constexpr float NetFriction = 0.9f;
// Where shooters aim, in the goal's frame (+z into the pitch): inside the net, behind the line.
inline constexpr engine::Vec3 ShotTargetLocal{0.0f, 0.0f, -0.5f};

// ------------------------------------------------------------------------------------------ restart spots (side frame)
inline constexpr float CornerSpotInset = 0.5f;
// The side takes its corners at the opponent's goal line...
inline constexpr engine::Vec3 LeftCornerKickSpot{-(HalfWidth - CornerSpotInset), 0.0f, HalfLength - CornerSpotInset};
inline constexpr engine::Vec3 RightCornerKickSpot{HalfWidth - CornerSpotInset, 0.0f, HalfLength - CornerSpotInset};
// ...and its goal kicks from the front corners of its own goal area.
inline constexpr engine::Vec3 LeftGoalKickSpot{-GoalAreaHalfWidth, 0.0f, -HalfLength + GoalAreaDepth};
inline constexpr engine::Vec3 RightGoalKickSpot{GoalAreaHalfWidth, 0.0f, -HalfLength + GoalAreaDepth};

// ------------------------------------------------------------------------------------------ support spots and corner regions (side frame)
// A grid over the attacking half where team-mates offer themselves for a pass.
inline constexpr std::array<float, 5> SupportSpotColumns{-22.0f, -11.0f, 0.0f, 11.0f, 22.0f};
inline constexpr std::array<float, 4> SupportSpotRows{4.0f, 13.0f, 22.0f, 31.0f};

// At a corner the side's players that go forward pick points in the opponent's penalty area...
inline constexpr engine::Vec3 CornerKickSupportRegionCentre{0.0f, 0.0f, 38.0f};
inline constexpr std::array<float, 5> CornerKickSupportColumns{-12.0f, -6.0f, 0.0f, 6.0f, 12.0f};
inline constexpr std::array<float, 3> CornerKickSupportRows{-3.0f, 0.0f, 3.0f};
// ...and the others stay back around the halfway line.
inline constexpr engine::Vec3 CornerKickDefendRegionCentre{0.0f, 0.0f, -8.0f};
inline constexpr std::array<float, 5> CornerKickDefendColumns{-20.0f, -10.0f, 0.0f, 10.0f, 20.0f};
inline constexpr std::array<float, 2> CornerKickDefendRows{-4.0f, 4.0f};

// ------------------------------------------------------------------------------------------ players
inline constexpr int PlayersPerSide = 11;
inline constexpr float PlayerRadius = 0.4f;
inline constexpr float PlayerHeight = 1.8f;
inline constexpr float PlayerStepOffset = 0.3f;
inline constexpr float PlayerSkinWidth = 0.05f;
// A goalkeeper shuffles across his goal (and steps out to meet a shot) at this speed. Any quicker and,
// with his arms' reach, he gets to nearly every shot struck from the edge of the area.
inline constexpr float GoalKeeperTendGoalSpeed = 2.5f;
// The volume that notices the ball touching a player: a little wider than the body.
inline constexpr float BallTouchRadius = 0.55f;
inline constexpr float BallTouchHeight = 1.9f;
// Points on a player (his own frame, feet at the origin, facing +z).
inline constexpr engine::Vec3 BallDropKickPoint{0.0f, 0.5f, 0.45f};
inline constexpr engine::Vec3 BallFrontPoint{0.0f, BallRadius, 0.6f};
inline constexpr engine::Vec3 BallTopPoint{0.0f, 2.05f, 0.05f};
inline constexpr engine::Vec3 LeftHandPoint{-0.22f, 1.05f, 0.3f};
inline constexpr engine::Vec3 RightHandPoint{0.22f, 1.05f, 0.3f};
// Where the follow camera looks from and at while this player is the last one the user steered.
inline constexpr engine::Vec3 CameraLookFromPoint{0.0f, 6.0f, -9.0f};
inline constexpr engine::Vec3 CameraLookAtPoint{0.0f, 1.0f, 4.0f};
// The labels above the head: control marker, direction arrow, recovery meter, name.
inline constexpr std::array<float, 4> InfoWidgetHeights{2.1f, 2.25f, 2.4f, 2.55f};
// Material slots of a player's body; slots 1 to 7 take the kit tint.
inline constexpr int BodyMaterialCount = 8;

// Fixed receivers on the ball, by shirt number ("InFieldPlayer (n)"): kick-off and restart passes go
// to the central midfielders and the second striker (never to number 10, the kick-off taker).
inline constexpr std::array<int, 4> FixedPassReceivers{6, 7, 9, 5};
// The home goalkeeper's wide goal-kick targets: left midfielder, right midfielder, left back.
inline constexpr std::array<int, 3> GoalKickTargets{5, 8, 1};
// Printed shirts of the blue and the red kit, one per shirt number 1 to 10.
inline constexpr const char* BlueShirtPrefix = "BlueKit";
inline constexpr const char* RedShirtPrefix = "RedKit";

// ------------------------------------------------------------------------------------------ camera
// The broadcast view (beside the right touch line, about a third of the pitch in view) is the camera
// controller's own: CameraController::BroadcastView.

// ------------------------------------------------------------------------------------------ ball stopper
// The stopper the goalkeeper's counter kick switches on: a curtain across the halfway line.
inline constexpr engine::Vec3 BallStopperCentre{0.0f, 2.0f, 0.0f};
inline constexpr engine::Vec3 BallStopperSize{2.0f * HalfWidth, 4.0f, 1.0f};

// The two flag planes on the far side of the pitch, behind the boards and in front of the stand,
// facing the broadcast camera: the home country's on the home half, the visitor's on the other.
// Centres and sizes in metres (a 4:3 flag).
inline constexpr engine::Vec3 HomeFlagPlaneCentre{-(HalfWidth + 6.0f), 2.6f, -14.0f};
inline constexpr engine::Vec3 VisitorFlagPlaneCentre{-(HalfWidth + 6.0f), 2.6f, 14.0f};
inline constexpr engine::Vec3 FlagPlaneSize{0.05f, 3.6f, 4.8f};

} // namespace MatchSceneLayout
