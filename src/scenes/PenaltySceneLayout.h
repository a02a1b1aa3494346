#pragma once
// Every number the penalty shoot-out ("Demo") is built from, in one place. Metres, degrees,
// kilograms, seconds. The goal's plane is z = 55 and the goal faces the kicker (its +z is the
// world's -z); the penalty spot is eleven metres out.
#include "engine/math/Math.h"
#include "scenes/MatchSceneLayout.h"

namespace PenaltySceneLayout {

inline constexpr const char* SceneName = "Demo";
// Build indices 0 to 6 are the front end's screens and 7 the match.
inline constexpr int BuildIndex = 8;

// ------------------------------------------------------------------------------------------ goal
inline constexpr float GoalLineZ = 55.0f;
inline constexpr engine::Vec3 GoalPosition{0.0f, 0.0f, GoalLineZ};
// Turned half a turn: the goal's forward points back at the spot.
inline constexpr float GoalYawDegrees = 180.0f;
// The frame and the net are the match's goals' (MatchSceneLayout).
inline constexpr float GoalMouthWidth = MatchSceneLayout::GoalMouthWidth;
inline constexpr float GoalMouthHeight = MatchSceneLayout::GoalMouthHeight;
inline constexpr float NetDepth = MatchSceneLayout::NetDepth;
// The goal volume starts one ball diameter behind the line: a goal once the whole ball is over.
inline constexpr float GoalTriggerStart = 0.22f;

// Where a touch can aim: an invisible board in the goal's plane, wider and higher than the goal,
// so a touch on the goal or near it aims there and one far off (the sky, the stands) aims nowhere.
inline constexpr float AimBoardHalfWidth = 8.0f;
inline constexpr float AimBoardHeight = 4.5f;
inline constexpr float AimBoardThickness = 0.1f;

// ------------------------------------------------------------------------------------------ ball
inline constexpr float PenaltySpotDistance = 11.0f;
inline constexpr float BallRadius = MatchSceneLayout::BallRadius;
inline constexpr float BallMass = MatchSceneLayout::BallMass;
inline constexpr float BallDrag = 0.05f;
inline constexpr float BallAngularDrag = 0.5f;
inline constexpr float BallBounciness = 0.6f;
inline constexpr engine::Vec3 BallSpot{0.0f, BallRadius, GoalLineZ - PenaltySpotDistance};
// The ball's own gravity (m/s²), which it gives the physics scene.
inline constexpr float BallGravity = 9.0f;

// ------------------------------------------------------------------------------------------ ground
inline constexpr float GroundHalfWidth = 40.0f;
inline constexpr float GroundNearZ = 20.0f;
inline constexpr float GroundFarZ = 75.0f;
inline constexpr float GroundThickness = 1.0f;
inline constexpr float GroundBounciness = 0.6f;
inline constexpr float GroundFriction = 0.6f;

// ------------------------------------------------------------------------------------------ kicker
// Beside and behind the ball, as a kicker stands before his run-up.
inline constexpr engine::Vec3 KickerStart{-0.9f, 0.0f, BallSpot.z - 1.3f};
// Kicker shirts per kit colour: the kicker orders index up to 9.
inline constexpr int KickerShirtsPerColour = 10;

// ------------------------------------------------------------------------------------------ goalkeeper
inline constexpr engine::Vec3 KeeperSpot{0.0f, 0.0f, GoalLineZ};
inline constexpr float KeeperRadius = 0.3f;
inline constexpr float KeeperHeight = 1.9f;
inline constexpr float KeeperMass = 80.0f;
inline constexpr const char* KeeperKit = "GoalKeeperGreenKit";

// ------------------------------------------------------------------------------------------ camera
// Behind the spot and a little above a standing eye, looking at the middle of the goal, so the
// whole frame and some of the grass in front of it are in the picture.
inline constexpr engine::Vec3 CameraPosition{0.0f, 2.6f, BallSpot.z - 8.5f};
inline constexpr engine::Vec3 CameraLooksAt{0.0f, 0.9f, GoalLineZ};
inline constexpr float CameraVerticalFieldOfView = 32.0f;
inline constexpr float CameraNearClip = 0.3f;
inline constexpr float CameraFarClip = 400.0f;

} // namespace PenaltySceneLayout
