#include <gtest/gtest.h>

#include <algorithm>

#include "BallTestScene.h"
#include "match/entities/ballEngelle.h"
#include "match/entities/tacTepki.h"

namespace ballpitch {
namespace {

using engine::Vec3;

template <typename Helper>
Helper* BuildVolume(const char* name, const Vec3& centre, const Vec3& size) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform().SetPosition(centre);
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize(size);
    return object->AddComponent<Helper>();
}

class PitchHelperTest : public EngineTest {
protected:
    // A ball flying level along +x from x = -5 (no gravity, so only the helper changes its path).
    Ball* LaunchBall(const Vec3& velocity) {
        Ball* ball = BuildBall({-5, 1, 0});
        ball->Rigidbody->SetUseGravity(false);
        ball->Rigidbody->SetVelocity(velocity);
        return ball;
    }
};

TEST_F(PitchHelperTest, AStopperLeftAloneSwitchesItselfOffAfterThreeSecondsAndWaitsAFullThreeAgainWhenSwitchedOn) {
    ballEngelle* stopper = BuildVolume<ballEngelle>("PasEngelle", {0, 1, 0}, {2, 2, 2});
    for (int round = 0; round < 2; ++round) {
        StepFrames(174); // 2.9 s
        EXPECT_TRUE(stopper->gameObject().activeSelf()) << "round " << round;
        StepFrames(12); // past 3 s
        EXPECT_FALSE(stopper->gameObject().activeSelf()) << "round " << round;
        EXPECT_FLOAT_EQ(stopper->waitTime, ballEngelle::StandTime);
        StepFrames(300); // switched off, it does not count
        EXPECT_FLOAT_EQ(stopper->waitTime, ballEngelle::StandTime);
        stopper->gameObject().SetActive(true);
    }
}

TEST_F(PitchHelperTest, AStopperCatchesTheBallOnceKillingItsMotionAndSwitchesOff) {
    ballEngelle* stopper = BuildVolume<ballEngelle>("PasEngelle", {0, 1, 0}, {2, 2, 2});
    Ball* ball = LaunchBall({20, 0, 0});
    ball->Rigidbody->SetAngularVelocity({0, 0, -30});
    StepFrames(30);
    EXPECT_FALSE(stopper->gameObject().activeSelf());
    EXPECT_EQ(ball->Rigidbody->velocity(), Vec3(0, 0, 0));
    EXPECT_EQ(ball->Rigidbody->angularVelocity(), Vec3(0, 0, 0));
    EXPECT_LT(ball->Position().x, 0.0f); // held in the front half of the volume, not let through
}

TEST_F(PitchHelperTest, AnythingButTheBallPassesAStopperAndTheStopperStaysOn) {
    ballEngelle* stopper = BuildVolume<ballEngelle>("PasEngelle", {0, 1, 0}, {2, 2, 2});
    engine::GameObject* boot = engine::GameObject::Create("Boot");
    boot->transform().SetPosition({-5, 1, 0});
    auto* body = boot->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    boot->AddComponent<engine::SphereCollider>()->SetRadius(kBallRadius);
    body->SetVelocity({20, 0, 0});
    StepFrames(30);
    EXPECT_TRUE(stopper->gameObject().activeSelf());
    EXPECT_NEAR(body->velocity().x, 20.0f, 1e-3f);
}

TEST_F(PitchHelperTest, ABallEnteringTheLifterGetsOneUpwardImpulseOfFour) {
    BuildVolume<tacTepki>("TacTepki", {0, 1, 0}, {2, 2, 2});
    Ball* ball = LaunchBall({10, 0, 0});
    float firstLift = 0.0f, highestLift = 0.0f;
    for (int frame = 0; frame < 60; ++frame) { // in, through and out the other side
        StepFrames(1);
        const float vy = ball->Rigidbody->velocity().y;
        if (firstLift == 0.0f) firstLift = vy;
        highestLift = std::max(highestLift, vy);
    }
    // The ball's air drag takes a little off within the frame of the kick.
    EXPECT_NEAR(firstLift, tacTepki::LiftImpulse / kBallMass, 0.3f);
    EXPECT_FLOAT_EQ(highestLift, firstLift); // once, not on every step inside
    EXPECT_GT(ball->Position().x, 1.0f); // lifted, not stopped
}

} // namespace
} // namespace ballpitch
