/*
 * Draws the ball as a textured sphere, a flat shade on the ground beneath it and, given enough
 * points, a trail ribbon. A live ball is first copied into a pose, so it and a replay's kept frame
 * go through the same drawing path. The ground is taken to lie at y = 0.
 */
#include "game/render/BallPainter.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "game/render/MatchTextures.h"

using engine::Mat4;
using engine::Vec3;
using engine::Vec4;

namespace {
// Keeps the shade just above the ground plane, so the two do not flicker through each other.
constexpr float kShadeLift = 0.016f;
constexpr engine::Color kTrail{1.0f, 1.0f, 0.95f, 0.55f};
} // namespace

BallPainter::BallPainter(engine::Renderer& renderer) {
    _texture = renderer.CreateTexture(MatchTextures::Ball(), {true, true, false});
}

// A ball on the ground gives 0.7, one at height 4 gives 0.5, and from 11 upwards it stays at 0.15,
// so the shade never vanishes.
float BallPainter::ShadeStrength(float height) { return std::clamp(0.7f - 0.05f * height, 0.15f, 0.7f); }

void BallPainter::DrawBall(engine::Renderer& renderer, const Vec3& ballCentre, float radius, const engine::Quat& spin,
                           float shownScale) const {
    // A ball drawn larger than it is still sits on the grass where the real one touches it.
    const float shown = radius * shownScale;
    // Raising the centre by the extra radius keeps the underside in place: radius 0.1 drawn at
    // 0.17 goes up by 0.07.
    const Vec3 centre = ballCentre + Vec3{0.0f, shown - radius, 0.0f};
    Mat4 m = glm::mat4_cast(spin) * glm::scale(Mat4(1.0f), Vec3{shown});
    m[3] = Vec4(centre, 1.0f);
    renderer.Draw(renderer.Mesh(engine::BuiltInMesh::Sphere), m, {1, 1, 1, 1}, {.texture = _texture, .shininess = 0.5f});

    const float height = std::max(centre.y - shown, 0.0f);
    // The shade widens with height, from 1.4 times the drawn radius to 1.6 times at height 2. The
    // scalar constructor fills the whole diagonal, so replacing the last column also puts w back
    // to 1.
    Mat4 shade(shown * (1.4f + 0.1f * height));
    shade[3] = Vec4(centre.x, kShadeLift, centre.z, 1.0f);
    renderer.Draw(renderer.Mesh(engine::BuiltInMesh::Disc), shade, {1, 1, 1, ShadeStrength(height)},
                  {.texture = renderer.Texture(engine::BuiltInTexture::RadialShade), .lighting = 0.0f,
                   .transparent = true});
}

void BallPainter::Draw(engine::Renderer& renderer, const Ball& ball) {
    BallPose::Take(ball, _live);
    Draw(renderer, _live, kBroadcastScale);
}

void BallPainter::Draw(engine::Renderer& renderer, const BallPose& ball, float shownScale) {
    if (!ball.drawn) return;
    DrawBall(renderer, ball.centre, ball.radius, ball.spin, shownScale);
    // The count is held within the array, and a ribbon needs at least two points.
    const auto count = static_cast<std::size_t>(std::clamp(ball.trailCount, 0, static_cast<int>(ball.trail.size())));
    if (count >= 2) renderer.DrawRibbon({ball.trail.data(), count}, {ball.trailWidths.data(), count}, kTrail);
}
