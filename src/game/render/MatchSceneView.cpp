/*
 * Tracks the match scene through its ball: a different ball means a different scene, and all the
 * other references are then dropped and looked up again. While the ball stays the same and the
 * camera reference holds, a call searches nothing.
 */
#include "game/render/MatchSceneView.h"

#include "engine/scene/GameObject.h"
#include "match/entities/Ball.h"
#include "match/entities/Goal.h"
#include "match/entities/Player.h"
#include "match/management/CameraController.h"
#include "match/management/MatchManager.h"
#include "match/management/TimeManager.h"
#include "scenes/PitchMarkings.h"

bool MatchSceneView::Refresh() {
    _changed = false;
    Ball* ball = Ball::Instance();
    // The second test covers a ball found before its camera controller: until that turns up, each
    // call looks everything up again and reports a change.
    if (ball != _ball.Get() || (ball && !_camera.Get())) {
        Resolve(ball);
        _changed = ball != nullptr;
    }
    return _ball.Get() != nullptr;
}

void MatchSceneView::Resolve(Ball* ball) {
    _ball = ball;
    _players.clear();
    _goals.clear();
    _camera.Reset();
    _manager.Reset();
    _clock.Reset();
    _markings.Reset();
    if (!ball) return;
    _camera = CameraController::Instance();
    _manager = MatchManager::Instance();
    _clock = TimeManager::Instance();
    _markings = engine::GameObject::FindObjectOfType<PitchMarkings>(true);
    for (Player* player : engine::GameObject::FindObjectsOfType<Player>(true)) _players.emplace_back(player);
    for (Goal* goal : engine::GameObject::FindObjectsOfType<Goal>(true)) _goals.emplace_back(goal);
}
