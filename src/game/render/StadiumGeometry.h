#pragma once
#include "engine/render/MeshData.h"

class PitchMarkings;

// The fixed meshes of the ground, built once per match scene: the grass, the lines, the stands.
namespace StadiumGeometry {

// Height of the painted lines above the grass, so they never flicker into it.
inline constexpr float kLineLift = 0.01f;
// The stands begin this far beyond the edge of the grass.
inline constexpr float kStandGap = 4.0f;
inline constexpr float kStandRows = 24.0f;
inline constexpr float kRowDepth = 0.85f;
inline constexpr float kRowRise = 0.45f;
inline constexpr float kFrontWallHeight = 1.6f;

// The grass over the whole ground (inside and around the lines), with texture coordinates that lay
// one repeat of the mown bands every MatchTextures::kGrassRepeat metres of length, a band edge on
// the halfway line.
void BuildGrass(engine::MeshData& mesh);
// The ring between the grass and the stands.
void BuildSurround(engine::MeshData& mesh);
// The sloping tiers on all four sides, textured with the crowd (u along the stand, one repeat per
// 16 m; v one repeat per 8 rows).
void BuildStands(engine::MeshData& mesh);
// The stands' walls: the front wall below the first row and the back and the roof above the last.
void BuildStandWalls(engine::MeshData& mesh);
// Every line, arc and spot of the markings as flat white strips just above the grass.
void BuildMarkings(const PitchMarkings& markings, engine::MeshData& mesh);

// A goal's net in the goal's own frame (+z into the pitch, the mouth on z = 0): back, sides and
// roof just outside the frame, texture coordinates in net cells.
void BuildGoalNet(engine::MeshData& mesh);
// The goal frame's sizes in its own frame.
float GoalFrameHalfWidth(); // to the posts' centres
float GoalCrossbarHeight(); // to the bar's centre

// The half extents of the grass (x, z).
float GroundHalfWidth();
float GroundHalfLength();

} // namespace StadiumGeometry
