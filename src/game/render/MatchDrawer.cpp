/*
 * Draws one frame of the match in two passes, the scene and then the overlay. DrawScene refreshes
 * the shared view and points the display at its match manager, and DrawOverlay reads that same
 * view, so the scene pass has to come first. Both passes ask the replay for its current shot and,
 * when there is one, use its frame instead of the live match.
 */
#include "game/render/MatchDrawer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/render/BallPainter.h"
#include "game/render/PlayerPainter.h"
#include "game/render/StadiumPainter.h"
#include "game/render/TouchControls.h"
#include "game/replay/GoalReplay.h"
#include "match/entities/Ball.h"
#include "match/management/CameraController.h"

MatchDrawer::MatchDrawer(engine::Renderer& renderer)
    : _stadium(std::make_unique<StadiumPainter>(renderer)), _players(std::make_unique<PlayerPainter>(renderer)),
      _ball(std::make_unique<BallPainter>(renderer)) {}

// Defined here because the header only forward-declares the painters, and unique_ptr needs their
// complete types to delete them.
MatchDrawer::~MatchDrawer() = default;

void MatchDrawer::SetTouchControls(TouchControls* controls) { _controls = controls; }

engine::RenderCamera MatchDrawer::CameraFor(const MatchSceneView& view) {
    engine::RenderCamera camera;
    camera.verticalFieldOfView = kVerticalFieldOfView;
    camera.nearClip = 1.0f;
    camera.farClip = 600.0f;
    // Without a controller the camera keeps its default position and rotation, with the lens
    // values above still set.
    if (const CameraController* controller = view.camera()) {
        camera.position = controller->transform().position();
        camera.rotation = controller->transform().rotation();
    }
    return camera;
}

void MatchDrawer::DrawScene(engine::Renderer& renderer) {
    if (!_view.Refresh()) {
        // With no scene to show, the display must also let go of its manager.
        _hud.Watch(nullptr);
        return;
    }
    _hud.Watch(_view.manager());
    if (const GoalReplay::Shot* shot = _replay ? _replay->Shown() : nullptr) {
        renderer.SetCamera(shot->camera);
        _stadium->Draw(renderer, _view);
        // Only the first playerCount entries belong to this frame, so the span is cut there.
        _players->Draw(renderer, _view,
                        std::span(shot->frame->players).first(static_cast<std::size_t>(shot->frame->playerCount)));
        // True to size in the close cameras, as large as ever from the stand's.
        _ball->Draw(renderer, shot->frame->ball,
                    shot->cameraKind == ReplayCamera::Broadcast ? BallPainter::kBroadcastScale : 1.0f);
        return;
    }
    renderer.SetCamera(CameraFor(_view));
    _stadium->Draw(renderer, _view);
    _players->Draw(renderer, _view);
    if (const Ball* ball = _view.ball()) _ball->Draw(renderer, *ball);
}

void MatchDrawer::DrawOverlay(const engine::Renderer& renderer) {
    if (const GoalReplay::Shot* shot = _replay ? _replay->Shown() : nullptr) {
        _hud.DrawReplay(_view, *shot->frame);
        return;
    }
    _hud.Draw(renderer, _view, _controls.Get());
}
