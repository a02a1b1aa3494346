/*
 * Sets up the match around two sides that a derived fixture supplies through BuildSide.
 */
#include "support/TeamSidesScene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "match/entities/Ball.h"
#include "match/entities/Team.h"

namespace scenetest {

void TeamSidesScene::BuildBallAndSides() {
    engine::GameObject* ballObject = engine::GameObject::Create("Ball");
    ballObject->tag = "Ball";
    ball = ballObject->AddComponent<Ball>();

    // The ball already exists here, so BuildSide may use it. Opponents are linked only once both
    // teams have been built.
    home = BuildSide(0);
    away = BuildSide(1);
    home->SetOpponent(away);
    away->SetOpponent(home);
}

void TeamSidesScene::MessageKickOff() {
    away->Invoke_OnMessagedToTakeKickOff();
    home->Invoke_OnMessagedToTakeKickOff();
}

Team& TeamSidesScene::Other(const Team& team) const { return &team == home ? *away : *home; }

// The given height is ignored; the ball's centre is always put at y = 0.11.
void TeamSidesScene::PutBall(const engine::Vec3& position) const {
    ball->transform().SetPosition({position.x, 0.11f, position.z});
}

} // namespace scenetest
