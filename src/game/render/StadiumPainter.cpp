/*
 * Builds the ground's fixed meshes and textures once in the constructor and from then on only
 * draws their handles, so drawing needs the same renderer that made them. Draw paints the whole
 * match scene in order: the ground, the flag planes, the lines and the goals. The markings mesh,
 * the list of flag planes and the flag textures are filled in there, because they depend on the
 * match scene. Boards, corner flags and goal frames are put together from simple shapes at each
 * call.
 */
#include "game/render/StadiumPainter.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Sprites.h"
#include "game/render/MatchSceneView.h"
#include "game/render/MatchTextures.h"
#include "game/render/StadiumGeometry.h"
#include "match/entities/Goal.h"
#include "national/FlagPlane.h"
#include "scenes/MatchSceneLayout.h"
#include "scenes/PitchMarkings.h"

namespace L = MatchSceneLayout;
using engine::Color;
using engine::DrawOptions;
using engine::Mat4;
using engine::Vec3;
using engine::Vec4;

namespace {

constexpr Color kLines{0.96f, 0.97f, 0.96f, 1.0f};
constexpr Color kSurround{0.22f, 0.40f, 0.19f, 1.0f};
constexpr Color kConcrete{0.56f, 0.57f, 0.60f, 1.0f};
constexpr Color kFrame{0.97f, 0.97f, 0.97f, 1.0f};
constexpr Color kNet{0.92f, 0.92f, 0.92f, 1.0f};
// The boards take these in turn. Their count is repeated as `% 5` in DrawBoards, so a colour added
// or removed here needs a change there too.
constexpr Color kBoards[] = {{0.12f, 0.28f, 0.72f, 1}, {0.93f, 0.93f, 0.95f, 1}, {0.82f, 0.14f, 0.14f, 1},
                             {0.16f, 0.16f, 0.18f, 1}, {0.98f, 0.74f, 0.12f, 1}};
constexpr float kBoardGap = 4.0f;
constexpr float kBoardHeight = 0.9f;
constexpr float kBoardLength = 6.0f;
// The boards shine by themselves, whichever way the sun falls.
constexpr DrawOptions kLitBoard{.lighting = 0.3f, .shininess = 0.2f};

Mat4 Box(const Vec3& centre, const Vec3& size) { return engine::Renderer::BoxMatrix(centre, size); }

} // namespace

StadiumPainter::StadiumPainter(engine::Renderer& renderer) {
    // One mesh serves as workspace for all five builders. It is cleared before each next one, so
    // that no handle also gets the shapes built before it.
    engine::MeshData mesh;
    StadiumGeometry::BuildGrass(mesh);
    _grass = renderer.CreateMesh(mesh);
    mesh.Clear();
    StadiumGeometry::BuildSurround(mesh);
    _surround = renderer.CreateMesh(mesh);
    mesh.Clear();
    StadiumGeometry::BuildStands(mesh);
    _stands = renderer.CreateMesh(mesh);
    mesh.Clear();
    StadiumGeometry::BuildStandWalls(mesh);
    _standWalls = renderer.CreateMesh(mesh);
    mesh.Clear();
    StadiumGeometry::BuildGoalNet(mesh);
    _net = renderer.CreateMesh(mesh);
    // Empty for now: the handle has to exist so that Draw can swap the real lines in with
    // ReplaceMesh.
    _markings = renderer.CreateMesh({});

    _grassTexture = renderer.CreateTexture(MatchTextures::Grass());
    _crowdTexture = renderer.CreateTexture(MatchTextures::Crowd());
    _netTexture = renderer.CreateTexture(MatchTextures::Net());
}

void StadiumPainter::DrawGround(engine::Renderer& renderer, const Mat4& placement) const {
    renderer.Draw(_grass, placement, {1, 1, 1, 1}, {.texture = _grassTexture});
    renderer.Draw(_surround, placement, kSurround);
    renderer.Draw(_stands, placement, {1, 1, 1, 1}, {.texture = _crowdTexture, .doubleSided = true});
    renderer.Draw(_standWalls, placement, kConcrete, {.doubleSided = true});
    DrawBoards(renderer, placement);
    DrawCornerFlags(renderer, placement);
}

void StadiumPainter::Draw(engine::Renderer& renderer, const MatchSceneView& view) {
    const Mat4 identity(1.0f);
    DrawGround(renderer, identity);
    DrawFlagPlanes(renderer, view);

    // The lines are painted once per match scene, from the scene's own markings.
    PitchMarkings* markings = view.markings();
    // Builds the lines again only when the scene brings other markings than those painted last.
    // With none in the view the mesh is left alone, and the test on `_paintedMarkings` below
    // decides whether it is drawn.
    if (markings && markings != _paintedMarkings.Get()) {
        _scratch.Clear();
        StadiumGeometry::BuildMarkings(*markings, _scratch);
        renderer.ReplaceMesh(_markings, _scratch);
        _paintedMarkings = markings;
    }
    if (_paintedMarkings.Get()) renderer.Draw(_markings, identity, kLines, {.lighting = 0.75f});

    for (const auto& goal : view.goals())
        if (const Goal* g = goal.Get()) DrawGoal(renderer, g->transform());
}

void StadiumPainter::DrawFlagPlanes(engine::Renderer& renderer, const MatchSceneView& view) {
    // Looked up once a match: the planes come with the match scene.
    if (_flagPlanesOf != view.manager()) {
        _flagPlanesOf = view.manager();
        _flagPlanes.clear();
        for (FlagPlaneRenderer* plane : engine::GameObject::FindObjectsOfType<FlagPlaneRenderer>()) _flagPlanes.emplace_back(plane);
    }
    const engine::MeshHandle box = renderer.Mesh(engine::BuiltInMesh::Box);
    for (const auto& ref : _flagPlanes) {
        const FlagPlaneRenderer* plane = ref.Get();
        // Tested at each draw rather than when the list is made, so a plane switched off and on
        // again during the match follows at once.
        if (!plane || plane->mainTexture.empty() || !plane->gameObject().activeInHierarchy()) continue;
        auto texture = _flagTextures.find(plane->mainTexture);
        if (texture == _flagTextures.end()) {
            const engine::Image* picture = engine::ui::Sprites::Find(plane->mainTexture);
            // A name without a picture is stored as 0, so it is not searched for at each draw.
            // Planes with the same texture name share one texture.
            texture = _flagTextures.emplace(plane->mainTexture, picture ? renderer.CreateTexture(*picture) : 0).first;
        }
        if (texture->second == 0) continue;
        const engine::Transform& t = plane->transform();
        renderer.Draw(box, Box(t.position(), t.localScale()), {1, 1, 1, 1}, {.texture = texture->second, .lighting = 0.3f});
    }
}

void StadiumPainter::DrawBoards(engine::Renderer& renderer, const Mat4& placement) const {
    const engine::MeshHandle box = renderer.Mesh(engine::BuiltInMesh::Box);
    int colour = 0;
    // Along both touch lines...
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * (L::HalfWidth + kBoardGap);
        // With a half length of 54, say, boards start at -54, -48 and so on to 48, which makes 18.
        // The 0.01 keeps a rounding error in the running sum from adding one more at the far
        // corner.
        for (float z = -L::HalfLength; z < L::HalfLength - 0.01f; z += kBoardLength) {
            // The counter runs on through all four sides, so neighbours along a side never share a
            // colour.
            const Color& c = kBoards[colour++ % 5];
            // The centre is half a board up and half a board on, so the board stands on y = 0 and
            // its place begins at z. It is drawn 0.1 m short, which leaves a thin gap to the next.
            renderer.Draw(box, placement * Box({x, kBoardHeight * 0.5f, z + kBoardLength * 0.5f}, {0.12f, kBoardHeight, kBoardLength - 0.1f}),
                          c, kLitBoard);
        }
    }
    // ...and behind both goal lines, leaving the goals free.
    for (const float end : {-1.0f, 1.0f}) {
        const float z = end * (L::HalfLength + kBoardGap);
        for (float x = -L::HalfWidth; x < L::HalfWidth - 0.01f; x += kBoardLength) {
            const Color& c = kBoards[colour++ % 5];
            renderer.Draw(box, placement * Box({x + kBoardLength * 0.5f, kBoardHeight * 0.5f, z}, {kBoardLength - 0.1f, kBoardHeight, 0.12f}),
                          c, kLitBoard);
        }
    }
}

void StadiumPainter::DrawCornerFlags(engine::Renderer& renderer, const Mat4& placement) const {
    constexpr float kPole = 1.5f;
    const engine::MeshHandle box = renderer.Mesh(engine::BuiltInMesh::Box);
    for (const float x : {-L::HalfWidth, L::HalfWidth})
        for (const float z : {-L::HalfLength, L::HalfLength}) {
            const Vec3 foot = Vec3(placement * Vec4(x, 0.0f, z, 1.0f));
            renderer.DrawSegment(foot, foot + Vec3{0, kPole, 0}, 0.02f, {0.95f, 0.95f, 0.95f, 1});
            // The flag points out of the pitch along the goal line.
            const float out = x > 0 ? 1.0f : -1.0f;
            // The flag is 0.4 m wide with its centre 0.2 m out, so its inner edge meets the pole.
            // Its middle is at 1.35 m and its top at 1.49 m, just below the pole's tip.
            renderer.Draw(box, Box(foot + Vec3{out * 0.2f, kPole - 0.15f, 0.0f}, {0.4f, 0.28f, 0.01f}),
                          {0.98f, 0.85f, 0.10f, 1}, {.lighting = 0.8f, .doubleSided = true});
        }
}

void StadiumPainter::DrawGoal(engine::Renderer& renderer, const engine::Transform& t) const {
    const float x = StadiumGeometry::GoalFrameHalfWidth();
    const float bar = StadiumGeometry::GoalCrossbarHeight();
    const float r = L::PostRadius;
    const DrawOptions frame{.shininess = 0.6f};
    // The corners are worked out in the goal's own frame, with the net towards negative z, and
    // then taken to world space, so the same code serves a goal facing either way.
    const Vec3 leftFoot = t.TransformPoint({-x, 0.0f, 0.0f});
    const Vec3 rightFoot = t.TransformPoint({x, 0.0f, 0.0f});
    const Vec3 leftTop = t.TransformPoint({-x, bar, 0.0f});
    const Vec3 rightTop = t.TransformPoint({x, bar, 0.0f});
    renderer.DrawSegment(leftFoot, leftTop, r, kFrame, frame);
    renderer.DrawSegment(rightFoot, rightTop, r, kFrame, frame);
    renderer.DrawSegment(leftTop, rightTop, r, kFrame, frame);
    renderer.DrawSphere(leftTop, r, kFrame, frame);
    renderer.DrawSphere(rightTop, r, kFrame, frame);
    // The stanchions that hold the net up at the back.
    const Color stanchion{0.75f, 0.75f, 0.78f, 1};
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 backFoot = t.TransformPoint({side * x, 0.0f, -L::NetDepth});
        const Vec3 backTop = t.TransformPoint({side * x, bar, -L::NetDepth});
        renderer.DrawSegment(backFoot, backTop, 0.03f, stanchion);
        renderer.DrawSegment(backTop, side < 0 ? leftTop : rightTop, 0.03f, stanchion);
    }
    // Blended, so the strings thin out into a veil with distance and whatever is behind shows through.
    renderer.Draw(_net, t.localToWorldMatrix(), kNet,
                  {.texture = _netTexture, .lighting = 0.6f, .transparent = true, .doubleSided = true});
}
