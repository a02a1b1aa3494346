/*
 * Fills the two snapshot structs from the live scene objects and keeps no state between calls.
 * Each Take writes into a struct the caller owns and may use again, so it sets drawn first, and a
 * reader must test that flag before using the rest. A player who is not drawn stops there, while
 * the ball's fields are filled whether or not it is drawn.
 */
#include "game/render/MatchPoses.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/render/InfoWidgets.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/entities/PlayerInfoWidget.h"
#include "scenes/MatchSceneLayout.h"

void PlayerPose::Take(const Player& player, PlayerPose& out) {
    const engine::Animator* animator = player.Animator();
    out.drawn = animator && player.gameObject().activeInHierarchy();
    if (!out.drawn) return;
    out.rigRoot = animator->rigRoot().localToWorldMatrix();
    out.pose = animator->localPose();
    out.headForward = animator->GetHeadForward();
    out.feet = player.transform().position();
    out.forward = player.transform().forward();
    out.controlRing = InfoWidgets::IsShown(player.PlayerControlInfoWidget());
    const PlayerInfoWidget* direction = player.PlayerDirectionInfoWidget();
    out.directionArrow = InfoWidgets::IsShown(direction);
    // Keeps its last value while the arrow is hidden, so read it only when directionArrow is set.
    if (out.directionArrow) out.arrowForward = InfoWidgets::RootOf(direction)->transform().forward();
}

void BallPose::Take(const Ball& ball, BallPose& out) {
    out.drawn = ball.gameObject().activeInHierarchy();
    // A ball that reports zero or less takes the layout's radius instead.
    out.radius = ball.Radius() > 0.0f ? ball.Radius() : MatchSceneLayout::BallRadius;
    out.centre = ball.Centre();
    // The model carries the spin; the ball's own object only moves.
    const engine::GameObject* model = ball.BallModel();
    out.spin = model ? model->transform().rotation() : ball.transform().rotation();
    out.trailCount = 0;
    if (const engine::TrailRenderer* trail = ball.trailRenderer) {
        // Clamped to the arrays' fixed capacity; entries from trailCount on keep whatever an
        // earlier call left.
        out.trailCount = std::min<int>(trail->positionCount(), static_cast<int>(out.trail.size()));
        for (int i = 0; i < out.trailCount; ++i) {
            out.trail[static_cast<std::size_t>(i)] = trail->GetPosition(i);
            out.trailWidths[static_cast<std::size_t>(i)] = trail->WidthAt(i);
        }
    }
}
