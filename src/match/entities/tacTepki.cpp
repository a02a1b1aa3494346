/*
 * Gives the match ball an upward impulse when it enters the volume; other colliders get only the
 * base handling.
 */
#include "match/entities/tacTepki.h"

#include "engine/physics/Rigidbody.h"
#include "match/entities/Ball.h"

void tacTepki::ColliderEntered(engine::Component& collider) {
    BTrigger::ColliderEntered(collider);
    if (!IsBall(collider)) return;
    Ball* ball = Ball::Instance();
    if (ball && ball->Rigidbody) ball->Rigidbody->AddForce(engine::Vector3::up * LiftImpulse, engine::ForceMode::Impulse);
}
