/*
 * Copies the hand's pose onto the ball each update, once both are set.
 */
#include "match/entities/ParentBallToHand.h"

#include "engine/scene/Transform.h"

void ParentBallToHand::Update() {
    if (_ball == nullptr || _hand == nullptr) return;
    _ball->SetPosition(_hand->position());
    _ball->SetRotation(_hand->rotation());
}
