/*
 * Assembles the match ball as one object: physics body, collider and trail first, then the Ball
 * component, which is handed the model, the IK points, the trail and the stopper. Sizes, weights
 * and the start position come from MatchSceneLayout, so the collider and the IK points share one
 * radius.
 */
#include "scenes/BallBuilder.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/TrailRenderer.h"
#include "match/entities/Ball.h"
#include "match/entities/IKTargets.h"
#include "scenes/GameLayers.h"
#include "scenes/MatchSceneLayout.h"
#include "scenes/MatchSceneNames.h"
#include "scenes/SceneBuildTools.h"

namespace L = MatchSceneLayout;
namespace N = MatchSceneNames;

Ball* BallBuilder::Build(engine::GameObject* ballStopper) {
    engine::GameObject* object = scenebuild::Child(N::Ball, nullptr, L::BallStart, 0.0f, GameLayers::Ball);
    object->tag = GameTags::Ball;

    auto* body = object->AddComponent<engine::Rigidbody>();
    body->SetMass(L::BallMass);
    body->SetDrag(L::BallDrag);
    body->SetAngularDrag(L::BallAngularDrag);
    // The body slides instead of rolling: the ball's own rolling friction slows it, and the model
    // spins to show the roll, so the IK points around it keep their places.
    body->SetFreezeRotation(true);

    auto* sphere = object->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(L::BallRadius);
    // No grip on anything (the lowest friction wins), a lively bounce averaged with the other surface.
    sphere->SetMaterial(scenebuild::Surface(L::BallBounciness, 0.0f, engine::PhysicMaterialCombine::Average,
                                            engine::PhysicMaterialCombine::Minimum));

    auto* trail = object->AddComponent<engine::TrailRenderer>();
    trail->SetTime(L::BallTrailTime);
    trail->SetMinVertexDistance(L::BallTrailMinVertexDistance);
    // The trail starts off and draws nothing until emission is switched on.
    trail->SetEmitting(false);

    // Added after the body, collider and trail, so those are already on the object when Ball joins
    // it.
    Ball* ball = object->AddComponent<Ball>();
    ball->SetGroundMaskName(GameLayers::GroundName);
    // The model is a child of its own so that it can spin while the body's rotation stays frozen.
    ball->SetBallModel(scenebuild::Child(N::BallModel, &object->transform()));
    ball->SetBallIkTargets(BuildIkTargets(object->transform()));
    ball->trailRenderer = trail;
    // The stopper belongs to the caller; it is only passed on here.
    ball->pasEngelle = ballStopper;
    return ball;
}

// The points are children of `around` with local offsets, so they travel with it. For a radius of
// 0.11, back is z -0.11 and front z 0.11.
IKTargets BallBuilder::BuildIkTargets(engine::Transform& around) {
    const float r = L::BallRadius;
    IKTargets targets;
    targets.IkTargetBack = scenebuild::Point("IkTargetBack", &around, {0.0f, 0.0f, -r});
    targets.IkTargetBottom = scenebuild::Point("IkTargetBottom", &around, {0.0f, -r, 0.0f});
    targets.IkTargetFront = scenebuild::Point("IkTargetFront", &around, {0.0f, 0.0f, r});
    targets.IkTargetLeft = scenebuild::Point("IkTargetLeft", &around, {-r, 0.0f, 0.0f});
    targets.IkTargetRight = scenebuild::Point("IkTargetRight", &around, {r, 0.0f, 0.0f});
    targets.IkTargetTop = scenebuild::Point("IkTargetTop", &around, {0.0f, r, 0.0f});
    return targets;
}
