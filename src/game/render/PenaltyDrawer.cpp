/*
 * Draws one frame of the shoot-out from the live objects the game manager points to. DrawScene
 * sets the camera, puts down the ground, markings and goal, then adds the ball, keeper and kicker;
 * without a manager or a main camera it returns before touching the renderer. The kicker takes two
 * steps: the painter draws the body, and the number is then placed from the bones it used. Shirt
 * textures are made on first use and kept by name.
 */
#include "game/render/PenaltyDrawer.h"

#include "engine/animation/Animator.h"
#include "engine/animation/HumanBodyBones.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/render/BallPainter.h"
#include "game/render/KickerShirtTextures.h"
#include "game/render/PlayerPainter.h"
#include "game/render/StadiumPainter.h"
#include "penalty/Ball.h"
#include "penalty/GameManager.h"
#include "penalty/Goal.h"
#include "penalty/GoalKeeper.h"
#include "penalty/KickerShirt.h"
#include "scenes/MatchSceneLayout.h"
#include "scenes/PenaltySceneLayout.h"

namespace L = PenaltySceneLayout;
using engine::Color;
using engine::Mat4;
using engine::Vec3;
using engine::Vec4;

namespace {

constexpr Color kLines{0.96f, 0.97f, 0.96f, 1.0f};
constexpr float kLineWidth = 0.12f;
// Raises the markings above the ground plane, so that paint and grass do not flicker through each
// other.
constexpr float kLineLift = 0.01f;
// The penalty area and goal area in front of the goal (depth from the goal line, half widths).
constexpr float kPenaltyAreaHalfWidth = 20.15f, kPenaltyAreaDepth = 16.5f;
constexpr float kGoalAreaHalfWidth = 9.16f, kGoalAreaDepth = 5.5f;
constexpr float kSpotRadius = 0.15f;
// The number on the kicker's back: its size (m), and how far out of the spine it sits.
constexpr float kNumberSize = 0.24f;
constexpr float kBackDepth = 0.125f;
constexpr float kNumberHeight = 0.62f; // from the hips to the shoulders
// Seeds for the two figures' skin and hair.
constexpr int kKickerSeed = 7, kKeeperSeed = 1;
constexpr const char* kUnknownShirt = "BlueKit";

Mat4 Box(const Vec3& centre, const Vec3& size) { return engine::Renderer::BoxMatrix(centre, size); }

// A flat square facing +z, 1 m across, for the shirt number.
engine::MeshData QuadMesh() {
    engine::MeshData mesh;
    const Vec3 n{0, 0, 1};
    // v grows downward here: 0 along the quad's upper edge, 1 along its lower one.
    const auto a = mesh.AddVertex({-0.5f, -0.5f, 0}, n, {0, 1});
    const auto b = mesh.AddVertex({-0.5f, 0.5f, 0}, n, {0, 0});
    const auto c = mesh.AddVertex({0.5f, 0.5f, 0}, n, {1, 0});
    const auto d = mesh.AddVertex({0.5f, -0.5f, 0}, n, {1, 1});
    mesh.AddQuad(a, b, c, d);
    return mesh;
}

} // namespace

PenaltyDrawer::PenaltyDrawer(engine::Renderer& renderer)
    : _stadium(std::make_unique<StadiumPainter>(renderer)), _players(std::make_unique<PlayerPainter>(renderer)),
      _ball(std::make_unique<BallPainter>(renderer)) {
    _quad = renderer.CreateMesh(QuadMesh());
}

// Defined here, where the painters are complete types: the header only declares them, and
// unique_ptr needs the full type to delete.
PenaltyDrawer::~PenaltyDrawer() = default;

void PenaltyDrawer::DrawScene(engine::Renderer& renderer) {
    penalty::GameManager* manager = penalty::GameManager::Instance();
    const engine::Camera* camera = engine::Camera::main();
    if (!manager || !camera) return;
    renderer.SetCamera(camera->View());

    // The stadium's far goal line lies under the shoot-out's goal.
    Mat4 placement(1.0f);
    // Only a shift along z: a ground point at z = HalfLength lands on GoalLineZ.
    placement[3] = Vec4(0.0f, 0.0f, L::GoalLineZ - MatchSceneLayout::HalfLength, 1.0f);
    _stadium->DrawGround(renderer, placement);
    DrawMarkings(renderer);
    if (manager->_goal) _stadium->DrawGoal(renderer, manager->_goal->transform());
    if (const penalty::Ball* ball = manager->_ball; ball && ball->gameObject().activeInHierarchy())
        _ball->DrawBall(renderer, ball->Position(), ball->Radius(), ball->Rotation());
    DrawKeeper(renderer, *manager);
    DrawKicker(renderer, *manager);
}

void PenaltyDrawer::DrawMarkings(engine::Renderer& renderer) const {
    const engine::MeshHandle box = renderer.Mesh(engine::BuiltInMesh::Box);
    const engine::DrawOptions lines{.lighting = 0.75f};
    const float z = L::GoalLineZ;
    // Makes a line along x or z from a flat box. The direction with no extent gets the line width,
    // so (-9.16, z) to (9.16, z) becomes 18.32 by 0.12. A slanted pair of points would fill its
    // whole rectangle.
    auto line = [&](float x0, float z0, float x1, float z1) {
        const Vec3 centre{(x0 + x1) * 0.5f, kLineLift, (z0 + z1) * 0.5f};
        const Vec3 size{std::max(std::abs(x1 - x0), kLineWidth), 0.01f, std::max(std::abs(z1 - z0), kLineWidth)};
        renderer.Draw(box, Box(centre, size), kLines, lines);
    };
    line(-MatchSceneLayout::HalfWidth, z, MatchSceneLayout::HalfWidth, z);
    for (const auto& [half, depth] : {std::pair{kPenaltyAreaHalfWidth, kPenaltyAreaDepth}, std::pair{kGoalAreaHalfWidth, kGoalAreaDepth}}) {
        line(-half, z - depth, half, z - depth);
        line(-half, z - depth, -half, z);
        line(half, z - depth, half, z);
    }
    Mat4 spot(kSpotRadius);
    // Mat4(kSpotRadius) scales the whole diagonal, w included, so replacing the last column also
    // brings w back to 1. The extra 0.005 lifts the disc to the upper faces of the line boxes.
    spot[3] = Vec4(L::BallSpot.x, kLineLift + 0.005f, L::BallSpot.z, 1.0f);
    renderer.Draw(renderer.Mesh(engine::BuiltInMesh::Disc), spot, kLines, lines);
}

engine::TextureHandle PenaltyDrawer::ShirtTexture(engine::Renderer& renderer, const std::string& name) {
    // A miss makes the texture in the middle of the draw and keeps its handle, so the cost falls
    // only on the first frame of a shirt.
    for (const auto& [shirt, texture] : _shirts)
        if (shirt == name) return texture;
    const engine::TextureHandle texture = renderer.CreateTexture(KickerShirtTextures::Back(name), {false, true, false});
    _shirts.emplace_back(name, texture);
    return texture;
}

void PenaltyDrawer::DrawKicker(engine::Renderer& renderer, const penalty::GameManager& manager) {
    if (!manager.ps || !manager.ps->activeInHierarchy()) return;
    const engine::Animator* animator = manager.ps->GetComponent<engine::Animator>();
    if (!animator) return;
    // The two branches differ in type, so the result is a temporary string, which the const
    // reference keeps alive for the rest of the function. Body and number both use it and
    // therefore match.
    const std::string& shirt =
        manager.psRenderer && !manager.psRenderer->mainTexture.empty() ? manager.psRenderer->mainTexture : kUnknownShirt;
    // The bones read below are those of the painter's last figure, and the same painter draws the
    // keeper, so no other figure may be drawn between this call and those reads.
    _players->DrawFigure(renderer, *animator, PlayerPainter::OutfieldLook(shirt, kKickerSeed));

    // The number on his back, laid over the chest between the shoulders and the hips.
    const engine::BonePositions& bones = _players->lastBones();
    const Vec3 hips = bones[engine::BoneIndex(engine::HumanBodyBones::Hips)];
    const Vec3 left = bones[engine::BoneIndex(engine::HumanBodyBones::LeftUpperArm)];
    const Vec3 right = bones[engine::BoneIndex(engine::HumanBodyBones::RightUpperArm)];
    const Vec3 shoulders = (left + right) * 0.5f;
    const Vec3 up = glm::normalize(shoulders - hips);
    const Vec3 across = glm::normalize(right - left);
    const Vec3 back = glm::normalize(glm::cross(up, across)); // the game's frame: right × up is forward
    Mat4 m(1.0f);
    // Seen from behind, the picture's left is the kicker's left.
    m[0] = Vec4(across * kNumberSize, 0.0f);
    m[1] = Vec4(up * kNumberSize, 0.0f);
    m[2] = Vec4(back, 0.0f);
    // 62% of the way from hips to shoulders, then 0.125 m out of the back: for an upright kicker
    // with hips at 1.0 m and shoulders at 1.5 m, the number sits at 1.31 m.
    m[3] = Vec4(glm::mix(hips, shoulders, kNumberHeight) + back * kBackDepth, 1.0f);
    // Across, up and back form a mirrored frame, which reverses the quad's winding; drawing both
    // sides makes that harmless.
    renderer.Draw(_quad, m, {1, 1, 1, 1}, {.texture = ShirtTexture(renderer, shirt), .shininess = 0.05f, .doubleSided = true});
}

void PenaltyDrawer::DrawKeeper(engine::Renderer& renderer, const penalty::GameManager& manager) {
    const penalty::GoalKeeper* keeper = manager._goalKeeper;
    if (!keeper || !keeper->_animator || !keeper->gameObject().activeInHierarchy()) return;
    _players->DrawFigure(renderer, *keeper->_animator, PlayerPainter::KeeperLook(L::KeeperKit, kKeeperSeed));
}

void PenaltyDrawer::DrawOverlay(const engine::Renderer& renderer) {
    if (const penalty::GameManager* manager = penalty::GameManager::Instance()) _hud.Draw(renderer, *manager);
}
