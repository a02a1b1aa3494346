#pragma once
#include "engine/render/MeshData.h"

namespace engine {

// The generated shapes, each of unit size so a model matrix sizes it.
namespace MeshFactory {

// A cube from -0.5 to 0.5 on every axis, flat faces, uv 0..1 on each face.
MeshData Box();
// A sphere of radius 1 about the origin; u runs round the equator, v from the south pole to the north.
MeshData Sphere(int segments = 20, int rings = 12);
// A closed cylinder of radius 1 standing on the origin, from y = 0 to y = 1 (so a scale of
// (r, length, r) and a turn of +y onto a direction lays it between two points).
MeshData Cylinder(int segments = 16);
// A square from -0.5 to 0.5 in x and z at y = 0, facing up, uv (0,0) at -x-z and (1,1) at +x+z.
MeshData Plane();
// A flat disc of radius 1 at y = 0 facing up, uv (0.5, 0.5) at its centre.
MeshData Disc(int segments = 24);

// Appends a flat band of the given width along the ground from `from` to `to` (at their heights),
// facing up; uv u runs across the band, v along it.
void AppendGroundStrip(MeshData& mesh, const Vec3& from, const Vec3& to, float width);
// Appends a flat ring (or the part of one between two angles, in degrees about +y from +z towards +x)
// facing up, between innerRadius and outerRadius.
void AppendGroundArc(MeshData& mesh, const Vec3& centre, float innerRadius, float outerRadius, float startDegrees,
                     float endDegrees, int segments);

} // namespace MeshFactory

} // namespace engine
