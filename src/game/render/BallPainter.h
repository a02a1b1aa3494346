#pragma once
#include "engine/render/Renderer.h"
#include "game/render/MatchPoses.h"

class Ball;

// Draws the ball: the panelled sphere turned as its model turns, the trail it leaves when struck
// hard, and a shade under it on the grass that grows fainter the higher the ball flies.
class BallPainter {
public:
    explicit BallPainter(engine::Renderer& renderer);
    // The ball as it is now, as the stand's camera shows it.
    void Draw(engine::Renderer& renderer, const Ball& ball);
    // The ball in that pose (a replay's kept frame), with its trail; `shownScale` as DrawBall's.
    void Draw(engine::Renderer& renderer, const BallPose& ball, float shownScale);
    // A ball of `radius` whose centre is at `centre`, turned by `spin`, with its shade (no trail).
    // Drawn `shownScale` times its size: larger from the stand's camera, true to size close up.
    void DrawBall(engine::Renderer& renderer, const engine::Vec3& centre, float radius, const engine::Quat& spin,
                  float shownScale = kBroadcastScale) const;

    // How much larger than it is the ball is drawn for the stand's camera, as television graphics do,
    // so it reads from that far.
    static constexpr float kBroadcastScale = 1.7f;

    // How dark the shade under a ball at this height is (0..1).
    static float ShadeStrength(float height);

private:
    engine::TextureHandle _texture = 0;
    // The live ball's pose, taken afresh each frame into the same place.
    BallPose _live;
};
