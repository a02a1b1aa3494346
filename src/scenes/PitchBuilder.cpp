/*
 * Builds the objects of the pitch in one pass and hands back pointers to them. Build makes two
 * root objects, ground and pitch; the throw-in volumes, centre spot and ball stopper hang under
 * the pitch. Paint appends the lines to the PitchMarkings component, calling PaintHalf once per
 * goal line. Both roots sit at the origin without yaw, so local coordinates here equal world
 * coordinates, which the markings rely on.
 */
#include "scenes/PitchBuilder.h"

#include <cmath>

#include "match/entities/ballEngelle.h"
#include "match/entities/ThrowInTrigger.h"
#include "scenes/GameLayers.h"
#include "scenes/MatchSceneLayout.h"
#include "scenes/MatchSceneNames.h"
#include "scenes/PitchMarkings.h"
#include "scenes/SceneBuildTools.h"

namespace L = MatchSceneLayout;
namespace N = MatchSceneNames;
using engine::Vec3;

namespace {

void PaintHalf(PitchMarkings& lines, float end) {
    // `end` is +1 or -1: which goal line. z runs from the line towards the middle.
    const float line = end * L::HalfLength;
    const float inward = -end;
    const float areaHalf = L::PenaltyAreaWidth / 2.0f;
    // Measures depth from the goal line for either end. With HalfLength 45 and end = +1, a
    // fromLine of 10 gives z = 35; with end = -1 it gives z = -35.
    const auto at = [&](float x, float fromLine) { return Vec3{x, 0.0f, line + inward * fromLine}; };

    lines.AddSegment(at(-L::HalfWidth, 0.0f), at(L::HalfWidth, 0.0f));
    // Penalty area and goal area: three sides each, the fourth is the goal line.
    lines.AddSegment(at(-areaHalf, 0.0f), at(-areaHalf, L::PenaltyAreaDepth));
    lines.AddSegment(at(-areaHalf, L::PenaltyAreaDepth), at(areaHalf, L::PenaltyAreaDepth));
    lines.AddSegment(at(areaHalf, L::PenaltyAreaDepth), at(areaHalf, 0.0f));
    lines.AddSegment(at(-L::GoalAreaHalfWidth, 0.0f), at(-L::GoalAreaHalfWidth, L::GoalAreaDepth));
    lines.AddSegment(at(-L::GoalAreaHalfWidth, L::GoalAreaDepth), at(L::GoalAreaHalfWidth, L::GoalAreaDepth));
    lines.AddSegment(at(L::GoalAreaHalfWidth, L::GoalAreaDepth), at(L::GoalAreaHalfWidth, 0.0f));

    const Vec3 penaltySpot = at(0.0f, L::PenaltySpotDistance);
    lines.AddSpot(penaltySpot, L::SpotRadius);
    // The arc is the part of the circle round the spot that lies outside the area.
    const float outside = L::PenaltyAreaDepth - L::PenaltySpotDistance;
    // Half the angle the arc spans, up to where the circle crosses the front of the area. The
    // ratio must stay within -1 to 1 or acos returns NaN. A ratio of 0.5 would give 60 degrees, so
    // the arc would run from 120 to 240 at the +z end and from -60 to 60 at the other.
    const float halfArc = std::acos(outside / L::PenaltyArcRadius) * engine::Mathf::Rad2Deg;
    const float towardsMiddle = end > 0 ? 180.0f : 0.0f;
    lines.AddArc(penaltySpot, L::PenaltyArcRadius, towardsMiddle - halfArc, towardsMiddle + halfArc);

    // Quarter circles in the two corners of this end, opening into the pitch.
    lines.AddArc(at(-L::HalfWidth, 0.0f), L::CornerArcRadius, end > 0 ? 90.0f : 0.0f, end > 0 ? 180.0f : 90.0f);
    // Angles run from +z (0) through +x (90), so the corner at +x opens between -z (180) and -x
    // (270) at the +z end, and between -x (270) and +z (360) at the other.
    lines.AddArc(at(L::HalfWidth, 0.0f), L::CornerArcRadius, end > 0 ? 180.0f : 270.0f, end > 0 ? 270.0f : 360.0f);
}

void Paint(PitchMarkings& lines) {
    lines.lineWidth = L::LineWidth;
    lines.AddSegment({-L::HalfWidth, 0.0f, -L::HalfLength}, {-L::HalfWidth, 0.0f, L::HalfLength});
    lines.AddSegment({L::HalfWidth, 0.0f, -L::HalfLength}, {L::HalfWidth, 0.0f, L::HalfLength});
    lines.AddSegment({-L::HalfWidth, 0.0f, 0.0f}, {L::HalfWidth, 0.0f, 0.0f});
    lines.AddCircle({0, 0, 0}, L::CentreCircleRadius);
    lines.AddSpot({0, 0, 0}, L::SpotRadius);
    PaintHalf(lines, -1.0f);
    PaintHalf(lines, 1.0f);
}

ThrowInTrigger* TouchLineVolume(const char* name, engine::Transform& pitch, float side) {
    auto* object = scenebuild::Child(name, &pitch, {0, 0, 0}, 0.0f, GameLayers::Boundary);
    const float nearX = L::HalfWidth + L::OutOfPlayOffset;
    const float farX = nearX + L::BoundaryVolumeDepth;
    const float halfZ = L::HalfLength + L::OutOfPlayOffset;
    scenebuild::Extent extent{{nearX, -1.0f, -halfZ}, {farX, L::BoundaryVolumeHeight, halfZ}};
    // The corners swap as well as change sign, so min stays below max: 31 to 33 would become -33
    // to -31, and the size stays 2 rather than turning into -2.
    if (side < 0) extent = {{-farX, -1.0f, -halfZ}, {-nearX, L::BoundaryVolumeHeight, halfZ}};
    scenebuild::AddTriggerBox(*object, extent);
    return object->AddComponent<ThrowInTrigger>();
}

} // namespace

PitchParts PitchBuilder::Build() {
    PitchParts parts;
    parts.ground = scenebuild::Child(N::Ground, nullptr, {0, 0, 0}, 0.0f, GameLayers::Ground);
    const float groundX = L::HalfWidth + L::GroundMarginX;
    const float groundZ = L::HalfLength + L::GroundMarginZ;
    scenebuild::AddSolidBox(*parts.ground, {{-groundX, -L::GroundThickness, -groundZ}, {groundX, 0.0f, groundZ}},
                            scenebuild::Surface(L::GroundBounciness, L::GroundFriction));

    parts.pitch = scenebuild::Child(N::Pitch, nullptr);
    engine::Transform& pitch = parts.pitch->transform();
    parts.markings = parts.pitch->AddComponent<PitchMarkings>();
    Paint(*parts.markings);
    parts.centreSpot = scenebuild::Point(N::CentreSpot, &pitch, {0, 0, 0});
    parts.leftThrowInTrigger = TouchLineVolume(N::LeftThrowInTrigger, pitch, -1.0f);
    parts.rightThrowInTrigger = TouchLineVolume(N::RightThrowInTrigger, pitch, 1.0f);

    parts.ballStopper = scenebuild::Child(N::BallStopper, &pitch, L::BallStopperCentre, 0.0f, GameLayers::Boundary);
    // Corners at plus and minus half the size centre the box on the object, so BallStopperCentre
    // alone decides where it lies.
    scenebuild::AddTriggerBox(*parts.ballStopper, {-L::BallStopperSize * 0.5f, L::BallStopperSize * 0.5f});
    parts.ballStopper->AddComponent<ballEngelle>();
    parts.ballStopper->SetActive(false);
    return parts;
}
