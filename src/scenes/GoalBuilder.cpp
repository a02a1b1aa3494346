#include "scenes/GoalBuilder.h"

#include "engine/physics/CapsuleCollider.h"
#include "match/entities/CornerGoalKickTrigger.h"
#include "match/entities/CornerGoalKickTriggers.h"
#include "match/entities/EighteenArea.h"
#include "match/entities/Goal.h"
#include "match/entities/GoalMouth.h"
#include "match/entities/GoalTrigger.h"
#include "scenes/GameLayers.h"
#include "scenes/MatchSceneLayout.h"
#include "scenes/MatchSceneNames.h"
#include "scenes/SceneBuildTools.h"

namespace L = MatchSceneLayout;
namespace N = MatchSceneNames;
using engine::Vec3;
using scenebuild::Extent;

namespace {

constexpr float kHalfMouth = L::GoalMouthWidth / 2.0f;
// Outer edge of a post and top of the bar: where the frame, and so the net, ends.
constexpr float kFrameHalfWidth = kHalfMouth + 2.0f * L::PostRadius;
constexpr float kFrameTop = L::GoalMouthHeight + 2.0f * L::PostRadius;

engine::CapsuleCollider* AddBar(engine::GameObject& object, int axis, float length) {
    auto* bar = object.AddComponent<engine::CapsuleCollider>();
    bar->SetDirection(axis);
    bar->SetRadius(L::PostRadius);
    bar->SetHeight(length);
    bar->SetMaterial(scenebuild::Surface(L::GoalFrameBounciness, 0.2f));
    return bar;
}

// Posts stand on the line with their inner edges on the mouth; the bar rests on them.
void BuildFrame(engine::Transform& goal) {
    for (const float side : {-1.0f, 1.0f}) {
        auto* post = scenebuild::Child(side < 0 ? "LeftPost" : "RightPost", &goal,
                                       {side * (kHalfMouth + L::PostRadius), 0.0f, 0.0f}, 0.0f, GameLayers::GoalFrame);
        AddBar(*post, 1, kFrameTop)->SetCenter({0.0f, kFrameTop / 2.0f, 0.0f});
    }
    auto* bar = scenebuild::Child("Crossbar", &goal, {0.0f, L::GoalMouthHeight + L::PostRadius, 0.0f}, 0.0f,
                                  GameLayers::GoalFrame);
    AddBar(*bar, 0, 2.0f * kFrameHalfWidth);
}

// Back, sides and roof behind the frame, so whatever goes in stays in (and nothing drops in from above).
void BuildNet(engine::Transform& goal) {
    const engine::PhysicMaterial net = scenebuild::Surface(L::NetBounciness, L::NetFriction,
                                                           engine::PhysicMaterialCombine::Minimum,
                                                           engine::PhysicMaterialCombine::Maximum);
    const float back = -L::NetDepth;
    const float front = -L::PostRadius;
    const float t = L::NetThickness;
    auto piece = [&](const char* name, const Extent& extent) {
        auto* object = scenebuild::Child(name, &goal, {0, 0, 0}, 0.0f, GameLayers::GoalFrame);
        scenebuild::AddSolidBox(*object, extent, net);
    };
    piece("NetBack", {{-kFrameHalfWidth - t, 0.0f, back - t}, {kFrameHalfWidth + t, kFrameTop, back}});
    piece("NetLeft", {{-kFrameHalfWidth - t, 0.0f, back}, {-kFrameHalfWidth, kFrameTop, front}});
    piece("NetRight", {{kFrameHalfWidth, 0.0f, back}, {kFrameHalfWidth + t, kFrameTop, front}});
    piece("NetRoof", {{-kFrameHalfWidth - t, kFrameTop, back - t}, {kFrameHalfWidth + t, kFrameTop + t, front}});
}

CornerGoalKickTrigger* GoalLineVolume(const char* name, engine::Transform& line, const Extent& extent) {
    auto* object = scenebuild::Child(name, &line, {0, 0, 0}, 0.0f, GameLayers::Boundary);
    scenebuild::AddTriggerBox(*object, extent);
    return object->AddComponent<CornerGoalKickTrigger>();
}

} // namespace

void GoalBuilder::BuildFrameAndNet(engine::Transform& goal) {
    BuildFrame(goal);
    BuildNet(goal);
}

GoalEndParts GoalBuilder::Build(engine::Transform& side) {
    GoalEndParts parts;
    // The goal faces into the pitch: its +z is the side's +z. Seen by the goalkeeper, left is -x.
    engine::GameObject* goalObject = scenebuild::Child(N::Goal, &side, {0.0f, 0.0f, -L::HalfLength});
    engine::Transform& goal = goalObject->transform();
    BuildFrameAndNet(goal);

    const GoalMouth mouth(scenebuild::Point("PointBottomLeft", &goal, {-kHalfMouth, 0.0f, 0.0f}),
                          scenebuild::Point("PointBottomRight", &goal, {kHalfMouth, 0.0f, 0.0f}),
                          scenebuild::Point("PointTopLeft", &goal, {-kHalfMouth, L::GoalMouthHeight, 0.0f}),
                          scenebuild::Point("PointTopRight", &goal, {kHalfMouth, L::GoalMouthHeight, 0.0f}));

    // A goal once the whole ball is over the line, up to the net.
    auto* triggerObject = scenebuild::Child(N::GoalTrigger, &goal, {0, 0, 0}, 0.0f, GameLayers::Boundary);
    scenebuild::AddTriggerBox(*triggerObject, {{-kHalfMouth, 0.0f, -L::NetDepth},
                                               {kHalfMouth, L::GoalMouthHeight, -L::OutOfPlayOffset}});
    parts.goalTrigger = triggerObject->AddComponent<GoalTrigger>();

    // The penalty area in front of the goal; its goal is known before either comes alive.
    auto* areaObject = scenebuild::Child(N::EighteenArea, &side, {0.0f, 0.0f, -L::HalfLength}, 0.0f,
                                         GameLayers::EighteenArea);
    scenebuild::AddTriggerBox(*areaObject, {{-L::PenaltyAreaWidth / 2.0f, L::PenaltyAreaBottom, 0.0f},
                                            {L::PenaltyAreaWidth / 2.0f, L::PenaltyAreaTop, L::PenaltyAreaDepth}});
    parts.eighteenArea = areaObject->AddComponent<EighteenArea>();

    parts.goal = goalObject->AddComponent<Goal>();
    parts.goal->SetGoalMouth(mouth);
    parts.goal->SetGoalTrigger(parts.goalTrigger);
    parts.goal->SetGoalLineReference(scenebuild::Point(N::GoalLineReference, &goal, {0, 0, 0}));
    parts.goal->SetShotTargetReferencePoint(scenebuild::Point(N::ShotTargetReferencePoint, &goal, L::ShotTargetLocal));
    parts.goal->SetEighteenArea(parts.eighteenArea);
    parts.eighteenArea->SetGoal(parts.goal);

    // Beyond the goal line, in the goal's frame (out of play is -z): wide of either post down to the
    // ground, and above the frame over the goal, so every way out but the net is heard.
    auto* lineObject = scenebuild::Child(N::GoalLine, &side, {0.0f, 0.0f, -L::HalfLength});
    engine::Transform& line = lineObject->transform();
    const float nearZ = -L::OutOfPlayOffset;
    const float farZ = -L::OutOfPlayOffset - L::BoundaryVolumeDepth;
    const float outerX = L::HalfWidth + L::BoundaryVolumeDepth;
    const float low = -1.0f;
    const float high = L::BoundaryVolumeHeight;
    parts.leftGoalLineVolume =
        GoalLineVolume(N::LeftGoalLineVolume, line, {{-outerX, low, farZ}, {-kFrameHalfWidth, high, nearZ}});
    parts.rightGoalLineVolume =
        GoalLineVolume(N::RightGoalLineVolume, line, {{kFrameHalfWidth, low, farZ}, {outerX, high, nearZ}});
    parts.centralGoalLineVolume = GoalLineVolume(N::CentralGoalLineVolume, line,
                                                 {{-kFrameHalfWidth, kFrameTop, farZ}, {kFrameHalfWidth, high, nearZ}});
    parts.goalLine = lineObject->AddComponent<CornerGoalKickTriggers>();
    parts.goalLine->SetTriggers(parts.centralGoalLineVolume, parts.leftGoalLineVolume, parts.rightGoalLineVolume);
    return parts;
}
