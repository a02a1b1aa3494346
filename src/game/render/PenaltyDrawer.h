#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/SceneDrawer.h"
#include "game/render/PenaltyHud.h"

class BallPainter;
class PlayerPainter;
class StadiumPainter;

namespace penalty {
class GameManager;
}

// The penalty shoot-out on screen: the main camera's view of the stadium end with the goal, the
// ball, the kicker in his numbered shirt and the goalkeeper in a match keeper's kit, then the
// shoot-out's overlay (PenaltyHud). Without a shoot-out loaded it draws an empty sky.
class PenaltyDrawer final : public engine::SceneDrawer {
public:
    // Makes the textures and meshes it draws with: needs the renderer's GL context.
    explicit PenaltyDrawer(engine::Renderer& renderer);
    ~PenaltyDrawer() override;

    void DrawScene(engine::Renderer& renderer) override;
    void DrawOverlay(const engine::Renderer& renderer) override;

private:
    void DrawMarkings(engine::Renderer& renderer) const;
    void DrawKicker(engine::Renderer& renderer, const penalty::GameManager& manager);
    void DrawKeeper(engine::Renderer& renderer, const penalty::GameManager& manager);
    engine::TextureHandle ShirtTexture(engine::Renderer& renderer, const std::string& name);

    std::unique_ptr<StadiumPainter> _stadium;
    std::unique_ptr<PlayerPainter> _players;
    std::unique_ptr<BallPainter> _ball;
    engine::MeshHandle _quad = -1;
    // Kicker shirts made so far, by texture name (at most the four colours' ten shirts).
    std::vector<std::pair<std::string, engine::TextureHandle>> _shirts;
    PenaltyHud _hud;
};
