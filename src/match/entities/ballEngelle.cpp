#include "match/entities/ballEngelle.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "match/entities/Ball.h"

// Runs only while the stopper's object is active, so the count starts afresh each time it is switched on.
void ballEngelle::Update() {
    waitTime -= engine::Time::deltaTime;
    if (waitTime < 0.0f) {
        gameObject().SetActive(false);
        waitTime = StandTime;
    }
}

void ballEngelle::ColliderEntered(engine::Component& collider) {
    BTrigger::ColliderEntered(collider);
    if (!IsBall(collider)) return;
    Ball* ball = Ball::Instance();
    if (ball && ball->Rigidbody) {
        ball->Rigidbody->SetVelocity(engine::Vector3::zero);
        ball->Rigidbody->SetAngularVelocity(engine::Vector3::zero);
    }
    gameObject().SetActive(false);
}
