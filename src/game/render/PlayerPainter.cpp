/*
 * Paints footballers from a pose: the joints go into _bones, PlayerFigure turns them into pieces,
 * and each piece is sent to the renderer in the colour its part has in a Look. Both Draw calls
 * meet in DrawPlayer, and both DrawFigure calls end in the one that takes joints, so live players,
 * given poses and bare animators share one drawing path. _bones, _figure and _live are working
 * storage reused from figure to figure, so lastBones speaks only for the latest one.
 */
#include "game/render/PlayerPainter.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/render/MeshFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/render/MatchSceneView.h"
#include "game/render/MatchTextures.h"
#include "match/entities/Player.h"
#include "match/entities/PlayerMeshRenderer.h"

using engine::Color;
using engine::Mat4;
using engine::Vec3;
using engine::Vec4;
using Part = PlayerFigure::Part;

namespace {

constexpr std::array<Color, 5> kSkins{{{0.92f, 0.74f, 0.60f, 1},
                                       {0.82f, 0.62f, 0.47f, 1},
                                       {0.66f, 0.46f, 0.32f, 1},
                                       {0.45f, 0.30f, 0.20f, 1},
                                       {0.30f, 0.20f, 0.14f, 1}}};
constexpr std::array<Color, 5> kHair{{{0.08f, 0.06f, 0.05f, 1},
                                      {0.22f, 0.14f, 0.08f, 1},
                                      {0.45f, 0.30f, 0.15f, 1},
                                      {0.75f, 0.60f, 0.35f, 1},
                                      {0.12f, 0.10f, 0.09f, 1}}};
constexpr Color kGloves{0.95f, 0.95f, 0.30f, 1};
constexpr Color kMarker{1.0f, 0.86f, 0.12f, 0.9f};
constexpr Color kArrow{1.0f, 0.95f, 0.55f, 0.85f};
// The shade under a player, and the marker ring and arrow on the grass, just above the lines.
constexpr float kShadeLift = 0.015f;
constexpr float kMarkerLift = 0.02f;
constexpr float kShadeRadius = 0.6f;

// Lays a mesh flat with its +z along forward. The height of forward is dropped, and if nothing is
// left the direction falls back to +z, so no zero vector is divided. Forward (1, 0, 0) gives right
// (0, 0, -1), which keeps right x up equal to forward.
Mat4 FlatOnGround(const Vec3& centre, const Vec3& forward, float scale) {
    Vec3 f{forward.x, 0.0f, forward.z};
    const float length = glm::length(f);
    f = length > 1e-6f ? f / length : Vec3{0, 0, 1};
    const Vec3 right{f.z, 0.0f, -f.x};
    Mat4 m(1.0f);
    m[0] = Vec4(right * scale, 0.0f);
    m[1] = Vec4(0.0f, scale, 0.0f, 0.0f);
    m[2] = Vec4(f * scale, 0.0f);
    m[3] = Vec4(centre, 1.0f);
    return m;
}

// A flat arrow on the ground pointing along +z, 1 m long.
engine::MeshData ArrowMesh() {
    engine::MeshData mesh;
    const Vec3 up{0, 1, 0};
    const auto v = [&](float x, float z) { return mesh.AddVertex({x, 0, z}, up, {0.5f + x, z}); };
    // Shaft.
    const auto a = v(-0.07f, 0.0f), b = v(-0.07f, 0.6f), c = v(0.07f, 0.6f), d = v(0.07f, 0.0f);
    mesh.AddQuad(a, b, c, d);
    // Head.
    const auto e = v(-0.2f, 0.6f), f = v(0.0f, 1.0f), g = v(0.2f, 0.6f);
    mesh.AddTriangle(e, f, g);
    return mesh;
}

} // namespace

PlayerPainter::Look PlayerPainter::LookOf(const Player& player, int seed) {
    Look look;
    const PlayerMeshRenderer* kit = player.KitMesh();
    // A view of the name: no copy of it each frame.
    const std::string_view texture =
        kit && !kit->materials.empty() ? std::string_view(kit->materials.front().mainTexture) : std::string_view();
    look.kit = KitPalette::ForTexture(texture);
    // Slot 1 of the body carries the kit tint (slots 1 to 7 all take the same).
    const PlayerMeshRenderer* body = player.oyuncuMaterial;
    // The tint is applied only when the body has a second material; index 1 would otherwise run
    // past the end.
    if (body && body->materials.size() > 1) look.kit = KitPalette::Tinted(look.kit, body->materials[1].color);
    const int side = player.hangiTakim;
    // The modulo holds the index inside the table should the product reach its size: 5 wraps to 0.
    look.skin = kSkins[static_cast<std::size_t>(MatchTextures::Hash(seed, side, 21) * kSkins.size()) % kSkins.size()];
    look.hair = kHair[static_cast<std::size_t>(MatchTextures::Hash(seed, side, 23) * kHair.size()) % kHair.size()];
    const PlayerMeshRenderer* gloves = player.GlovesMesh();
    look.hands = gloves && gloves->enabled() ? kGloves : look.skin;
    return look;
}

PlayerPainter::Look PlayerPainter::OutfieldLook(std::string_view kitTexture, int seed) {
    Look look;
    look.kit = KitPalette::ForTexture(kitTexture);
    // The side is fixed at 0, so these tones equal those LookOf gives a player whose hangiTakim is
    // 0 with the same seed.
    look.skin = kSkins[static_cast<std::size_t>(MatchTextures::Hash(seed, 0, 21) * kSkins.size()) % kSkins.size()];
    look.hair = kHair[static_cast<std::size_t>(MatchTextures::Hash(seed, 0, 23) * kHair.size()) % kHair.size()];
    look.hands = look.skin;
    return look;
}

PlayerPainter::Look PlayerPainter::KeeperLook(std::string_view kitTexture, int seed) {
    Look look = OutfieldLook(kitTexture, seed);
    look.hands = kGloves;
    return look;
}

Color PlayerPainter::PartColour(const Look& look, Part part) {
    switch (part) {
    case Part::Skin: return look.skin;
    case Part::Hair: return look.hair;
    case Part::Shirt: return look.kit.shirt;
    case Part::Shorts: return look.kit.shorts;
    case Part::Socks: return look.kit.socks;
    case Part::Boots: return look.boots;
    case Part::Hands: return look.hands;
    }
    // Reached only by a value without a case above, so a new Part is drawn as skin until it gets
    // its own.
    return look.skin;
}

// The handles are made by this renderer, and DrawMarkers uses them on the one it is passed, so
// that has to be the same renderer.
PlayerPainter::PlayerPainter(engine::Renderer& renderer) {
    engine::MeshData ring;
    engine::MeshFactory::AppendGroundArc(ring, {0, 0, 0}, 0.55f, 0.7f, 0.0f, 360.0f, 40);
    _ring = renderer.CreateMesh(ring);
    _arrow = renderer.CreateMesh(ArrowMesh());
}

void PlayerPainter::Draw(engine::Renderer& renderer, const MatchSceneView& view) {
    int seed = 0;
    for (const auto& ref : view.players()) {
        // Counted before the empty check, so a player who is gone does not shift the seeds, and
        // with them the skin and hair, of those after him. The other Draw's index + 1 gives the
        // same numbers.
        ++seed;
        const Player* player = ref.Get();
        if (!player) continue;
        PlayerPose::Take(*player, _live);
        DrawPlayer(renderer, *player, _live, seed);
    }
}

void PlayerPainter::Draw(engine::Renderer& renderer, const MatchSceneView& view, std::span<const PlayerPose> poses) {
    const auto& players = view.players();
    // Surplus players or poses are left out, which keeps the index in range for both.
    const std::size_t count = std::min(players.size(), poses.size());
    for (std::size_t i = 0; i < count; ++i)
        if (const Player* player = players[i].Get()) DrawPlayer(renderer, *player, poses[i], static_cast<int>(i) + 1);
}

void PlayerPainter::DrawPlayer(engine::Renderer& renderer, const Player& player, const PlayerPose& pose, int seed) {
    // A pose that is not drawn leaves no figure, shade or markers, and _bones keeps the joints of
    // the figure before.
    if (!pose.drawn) return;
    pose.WorldBones(_bones);
    DrawFigure(renderer, _bones, pose.headForward, LookOf(player, seed));
    DrawMarkers(renderer, pose);
}

void PlayerPainter::DrawFigure(engine::Renderer& renderer, const engine::Animator& animator, const Look& look) {
    animator.GetBoneWorldPositions(_bones);
    DrawFigure(renderer, _bones, animator.GetHeadForward(), look);
}

void PlayerPainter::DrawFigure(engine::Renderer& renderer, const engine::BonePositions& bones, const Vec3& headForward,
                               const Look& look) {
    // The class's own callers pass _bones itself, which needs no copy; joints from elsewhere are
    // copied in so that lastBones matches what was drawn.
    if (&bones != &_bones) _bones = bones;
    _figure.Build(_bones, headForward);

    const engine::DrawOptions skin{.shininess = 0.15f};
    const engine::DrawOptions cloth{.shininess = 0.05f};
    auto options = [&](Part part) { return part == Part::Skin || part == Part::Hands ? skin : cloth; };
    for (const PlayerFigure::Limb& limb : _figure.limbs)
        renderer.DrawSegment(limb.a, limb.b, limb.radius, PartColour(look, limb.part), options(limb.part));
    for (const PlayerFigure::Joint& joint : _figure.joints)
        renderer.DrawSphere(joint.centre, joint.radius, PartColour(look, joint.part), options(joint.part));
    for (const PlayerFigure::Shell& shell : _figure.shells)
        renderer.Draw(renderer.Mesh(engine::BuiltInMesh::Sphere), shell.model, PartColour(look, shell.part),
                      options(shell.part));

    // A soft shade on the grass under the body.
    const Vec3 hips = _bones[engine::BoneIndex(engine::HumanBodyBones::Hips)];
    // The scalar constructor puts 0.6 on the whole diagonal, w included. Replacing the last column
    // sets w to 1; left at 0.6 it would divide the scaling out again. The height is fixed, so the
    // shade stays on the grass when the hips rise.
    Mat4 shade(kShadeRadius);
    shade[3] = Vec4(hips.x, kShadeLift, hips.z, 1.0f);
    renderer.Draw(renderer.Mesh(engine::BuiltInMesh::Disc), shade, {1, 1, 1, 0.55f},
                  {.texture = renderer.Texture(engine::BuiltInTexture::RadialShade), .lighting = 0.0f,
                   .transparent = true});
}

void PlayerPainter::DrawMarkers(engine::Renderer& renderer, const PlayerPose& pose) {
    const engine::DrawOptions marker{.lighting = 0.0f, .transparent = true};
    if (pose.controlRing)
        renderer.Draw(_ring, FlatOnGround(pose.feet + Vec3{0, kMarkerLift, 0}, pose.forward, 1.0f), kMarker, marker);
    if (pose.directionArrow) {
        Vec3 flat{pose.arrowForward.x, 0.0f, pose.arrowForward.z};
        if (glm::length(flat) > 1e-4f) flat = glm::normalize(flat);
        // The arrow starts 0.75 m out, clear of the ring's 0.7 m edge, and at scale 1.1 its tip
        // lies 1.85 m from the feet. A zero direction stays zero, so the arrow then starts at the
        // feet and points along +z.
        renderer.Draw(_arrow, FlatOnGround(pose.feet + flat * 0.75f + Vec3{0, kMarkerLift, 0}, flat, 1.1f), kArrow,
                      marker);
    }
}
