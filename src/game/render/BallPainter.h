#pragma once
#include <array>

#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"

class Ball;

// Draws the ball: the panelled sphere turned as its model turns, the trail it leaves when struck
// hard, and a shade under it on the grass that grows fainter the higher the ball flies.
class BallPainter {
public:
    explicit BallPainter(engine::Renderer& renderer);
    void Draw(engine::Renderer& renderer, const Ball& ball);
    // A ball of `radius` whose centre is at `centre`, turned by `spin`, with its shade (no trail).
    void DrawBall(engine::Renderer& renderer, const engine::Vec3& centre, float radius, const engine::Quat& spin) const;

    // How dark the shade under a ball at this height is (0..1).
    static float ShadeStrength(float height);

private:
    engine::TextureHandle _texture = 0;
    std::array<engine::Vec3, engine::TrailRenderer::kCapacity> _trailPoints{};
    std::array<float, engine::TrailRenderer::kCapacity> _trailWidths{};
};
