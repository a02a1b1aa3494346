#include "game/render/StadiumGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/render/MeshFactory.h"
#include "game/render/MatchTextures.h"
#include "scenes/MatchSceneLayout.h"
#include "scenes/PitchMarkings.h"

namespace StadiumGeometry {

namespace L = MatchSceneLayout;
using engine::MeshData;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kCrowdRepeatMetres = 16.0f;
constexpr float kCrowdRepeatRows = 8.0f;

// One stand along a straight edge: `origin` is the front of the first row's near end, `along` the
// unit direction of the edge, `outward` the unit direction away from the pitch, `length` its length.
struct StandSide {
    Vec3 origin, along, outward;
    float length;
};

StandSide Side(int index) {
    const float x = GroundHalfWidth() + kStandGap;
    const float z = GroundHalfLength() + kStandGap;
    switch (index) {
    case 0: return {{-x, kFrontWallHeight, -z}, {0, 0, 1}, {-1, 0, 0}, 2.0f * z};  // behind the far touch line
    case 1: return {{x, kFrontWallHeight, z}, {0, 0, -1}, {1, 0, 0}, 2.0f * z};    // behind the camera
    case 2: return {{x, kFrontWallHeight, -z}, {-1, 0, 0}, {0, 0, -1}, 2.0f * x};  // behind the home goal
    default: return {{-x, kFrontWallHeight, z}, {1, 0, 0}, {0, 0, 1}, 2.0f * x};   // behind the away goal
    }
}

// A quad from four corners, its normal taken from the right-hand rule; flips the order when that
// points away from `facing`.
void AddQuad(MeshData& mesh, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec2& ua,
             const Vec2& ub, const Vec2& uc, const Vec2& ud, const Vec3& facing) {
    Vec3 n = glm::normalize(glm::cross(b - a, c - a));
    const bool flip = glm::dot(n, facing) < 0.0f;
    if (flip) n = -n;
    const auto ia = mesh.AddVertex(a, n, ua), ib = mesh.AddVertex(b, n, ub), ic = mesh.AddVertex(c, n, uc),
               id = mesh.AddVertex(d, n, ud);
    if (flip) mesh.AddQuad(ia, id, ic, ib);
    else mesh.AddQuad(ia, ib, ic, id);
}

int ArcSegments(float radius, float degrees) {
    return std::clamp(static_cast<int>(std::ceil(radius * degrees * engine::Mathf::Deg2Rad / 0.4f)), 6, 160);
}

} // namespace

float GroundHalfWidth() { return L::HalfWidth + L::GroundMarginX; }
float GroundHalfLength() { return L::HalfLength + L::GroundMarginZ; }

void BuildGrass(MeshData& mesh) {
    const float x = GroundHalfWidth(), z = GroundHalfLength();
    const float r = MatchTextures::kGrassRepeat;
    mesh.AddGroundQuad({-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}, {-x / r, -z / r}, {-x / r, z / r},
                       {x / r, z / r}, {x / r, -z / r});
}

void BuildSurround(MeshData& mesh) {
    const float x = GroundHalfWidth(), z = GroundHalfLength();
    const float ox = x + kStandGap + 0.5f, oz = z + kStandGap + 0.5f;
    const float y = -0.005f;
    // Four bands, each a quad facing up.
    mesh.AddGroundQuad({-ox, y, -oz}, {-ox, y, oz}, {-x, y, oz}, {-x, y, -oz});
    mesh.AddGroundQuad({x, y, -oz}, {x, y, oz}, {ox, y, oz}, {ox, y, -oz});
    mesh.AddGroundQuad({-x, y, -oz}, {-x, y, -z}, {x, y, -z}, {x, y, -oz});
    mesh.AddGroundQuad({-x, y, z}, {-x, y, oz}, {x, y, oz}, {x, y, z});
}

void BuildStands(MeshData& mesh) {
    for (int s = 0; s < 4; ++s) {
        const StandSide side = Side(s);
        const Vec3 up{0, 1, 0};
        const Vec3 farEdge = side.outward * (kStandRows * kRowDepth) + up * (kStandRows * kRowRise);
        // The stand's ends fan out to meet the neighbouring stands at the corners.
        const Vec3 a = side.origin - side.along * 0.0f;
        const Vec3 b = side.origin + side.along * side.length;
        const Vec3 c = b + farEdge + side.along * (kStandRows * kRowDepth);
        const Vec3 d = a + farEdge - side.along * (kStandRows * kRowDepth);
        const float lengthRepeats = side.length / kCrowdRepeatMetres;
        const float rowRepeats = kStandRows / kCrowdRepeatRows;
        const float spread = kStandRows * kRowDepth / kCrowdRepeatMetres;
        // Facing the pitch and the sky.
        const Vec3 facing = glm::normalize(-side.outward + up);
        AddQuad(mesh, a, b, c, d, {0, rowRepeats}, {lengthRepeats, rowRepeats}, {lengthRepeats + spread, 0},
                {-spread, 0}, facing);
    }
}

void BuildStandWalls(MeshData& mesh) {
    for (int s = 0; s < 4; ++s) {
        const StandSide side = Side(s);
        const Vec3 up{0, 1, 0};
        const Vec3 a = side.origin, b = side.origin + side.along * side.length;
        const Vec3 ground = up * -kFrontWallHeight;
        // The front wall under the first row.
        AddQuad(mesh, a + ground, b + ground, b, a, {0, 0}, {1, 0}, {1, 1}, {0, 1}, -side.outward);
        // The back wall above the last row, and a roof leaning out over the top rows.
        const Vec3 depth = side.outward * (kStandRows * kRowDepth);
        const Vec3 rise = up * (kStandRows * kRowRise);
        const Vec3 widen = side.along * (kStandRows * kRowDepth);
        const Vec3 topA = a + depth + rise - widen, topB = b + depth + rise + widen;
        const Vec3 wall = up * 5.0f;
        AddQuad(mesh, topA, topB, topB + wall, topA + wall, {0, 0}, {1, 0}, {1, 1}, {0, 1}, -side.outward);
        const Vec3 overhang = -side.outward * 9.0f + up * 1.0f;
        AddQuad(mesh, topA + wall, topB + wall, topB + wall + overhang, topA + wall + overhang, {0, 0}, {1, 0}, {1, 1},
                {0, 1}, -up);
    }
}

float GoalFrameHalfWidth() { return L::GoalMouthWidth * 0.5f + L::PostRadius; }
float GoalCrossbarHeight() { return L::GoalMouthHeight + L::PostRadius; }

void BuildGoalNet(MeshData& mesh) {
    constexpr float kCell = 0.16f;
    const float x = GoalFrameHalfWidth() + L::PostRadius;
    const float top = GoalCrossbarHeight() + L::PostRadius;
    const float back = -L::NetDepth;
    const float front = -L::PostRadius;
    const Vec3 in{0, 0, 1};
    auto uv = [&](float a, float b) { return Vec2{a / kCell, b / kCell}; };
    // Back, facing the pitch.
    AddQuad(mesh, {-x, 0, back}, {x, 0, back}, {x, top, back}, {-x, top, back}, uv(-x, 0), uv(x, 0), uv(x, top),
            uv(-x, top), in);
    // Sides, facing inwards.
    AddQuad(mesh, {-x, 0, back}, {-x, 0, front}, {-x, top, front}, {-x, top, back}, uv(back, 0), uv(front, 0),
            uv(front, top), uv(back, top), {1, 0, 0});
    AddQuad(mesh, {x, 0, back}, {x, 0, front}, {x, top, front}, {x, top, back}, uv(back, 0), uv(front, 0),
            uv(front, top), uv(back, top), {-1, 0, 0});
    // Roof, facing down.
    AddQuad(mesh, {-x, top, back}, {x, top, back}, {x, top, front}, {-x, top, front}, uv(-x, back), uv(x, back),
            uv(x, front), uv(-x, front), {0, -1, 0});
}

void BuildMarkings(const PitchMarkings& markings, MeshData& mesh) {
    const float w = markings.lineWidth;
    const Vec3 lift{0, kLineLift, 0};
    for (const PitchMarkings::Segment& segment : markings.segments) {
        // Lengthen each line by half its width so corners meet square.
        Vec3 along = segment.to - segment.from;
        along.y = 0.0f;
        const float length = glm::length(along);
        if (length < 1e-6f) continue;
        along *= 0.5f * w / length;
        engine::MeshFactory::AppendGroundStrip(mesh, segment.from - along + lift, segment.to + along + lift, w);
    }
    for (const PitchMarkings::Circle& circle : markings.circles) {
        const float span = std::abs(circle.endDegrees - circle.startDegrees);
        if (circle.filled)
            engine::MeshFactory::AppendGroundArc(mesh, circle.centre + lift, 0.0f, circle.radius, 0.0f, 360.0f,
                                                 ArcSegments(circle.radius, 360.0f));
        else
            engine::MeshFactory::AppendGroundArc(mesh, circle.centre + lift, std::max(circle.radius - 0.5f * w, 0.0f),
                                                 circle.radius + 0.5f * w, circle.startDegrees, circle.endDegrees,
                                                 ArcSegments(circle.radius, span));
    }
}

} // namespace StadiumGeometry
