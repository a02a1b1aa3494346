#pragma once
#include <memory>

#include "engine/render/RenderCamera.h"
#include "engine/render/SceneDrawer.h"
#include "game/render/MatchHud.h"
#include "game/render/MatchSceneView.h"
#include "match/management/CameraController.h"

class BallPainter;
class GoalReplay;
class PlayerPainter;
class StadiumPainter;
class TouchControls;

// The match on screen: the broadcast camera's view of the stadium, the players and the ball, with the
// heads-up display over it. Without a match scene loaded it draws an empty sky.
class MatchDrawer final : public engine::SceneDrawer {
public:
    // The broadcast camera's vertical field of view, degrees: the one its view is laid out for.
    static constexpr float kVerticalFieldOfView = CameraController::BroadcastView::VerticalFieldOfView;

    // Makes the textures and meshes it draws with: needs the renderer's GL context.
    explicit MatchDrawer(engine::Renderer& renderer);
    ~MatchDrawer() override;

    void DrawScene(engine::Renderer& renderer) override;
    void DrawOverlay(const engine::Renderer& renderer) override;

    MatchHud& hud() { return _hud; }
    const MatchSceneView& view() const { return _view; }
    void SetTouchControls(TouchControls* controls);
    // While it plays a goal again, the match is drawn from its frames and through its cameras.
    void SetReplay(const GoalReplay* replay) { _replay = replay; }

    // The camera the match is seen through: where the camera controller's object stands and looks.
    static engine::RenderCamera CameraFor(const MatchSceneView& view);

private:
    MatchSceneView _view;
    MatchHud _hud;
    std::unique_ptr<StadiumPainter> _stadium;
    std::unique_ptr<PlayerPainter> _players;
    std::unique_ptr<BallPainter> _ball;
    engine::Ref<TouchControls> _controls;
    const GoalReplay* _replay = nullptr;
};
