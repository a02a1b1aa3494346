// Rigid bodies: bouncing, braking, force modes, gravity, drag, kinematic switching and teleports.
#include "PhysicsTestSupport.h"
#include "engine/core/Log.h"

using namespace physicstest;

namespace {

using RigidbodyTest = PhysicsTest;

// Steps the ball one step at a time and reads bounces out of the sign changes of its vertical
// speed, then checks that count against the contact starts both objects logged.
TEST_F(RigidbodyTest, DroppedBallBouncesLowerEachTimeThenSettlesOnTheGround) {
    GameObject* ground = MakeGround(0.6f);
    auto* groundLog = ground->AddComponent<ContactLog>();
    GameObject* ball = MakeBall({0, 2.0f, 0}, 0.6f);
    auto* ballLog = ball->AddComponent<ContactLog>();
    auto* body = ball->GetComponent<Rigidbody>();

    std::vector<float> apexes;
    int rebounds = 0;
    float lastVy = 0.0f;
    float firstImpact = 0.0f, firstRebound = 0.0f;
    for (int i = 0; i < 300; ++i) {
        Steps(1);
        const float vy = body->velocity().y;
        // A rebound is a step whose vertical speed is above 0.5 after one that was zero or
        // falling. The 0.5 floor keeps tiny settling movements from counting as bounces.
        if (lastVy <= 0.0f && vy > 0.5f) {
            if (rebounds == 0) {
                // lastVy still holds the speed of the step before the bounce, so it is the impact
                // speed with its sign turned.
                firstImpact = -lastVy;
                firstRebound = vy;
            }
            ++rebounds;
        }
        // The apex is taken at the first step that no longer rises. The height gate sits just
        // above the resting centre height of 0.11, so jitter on the ground records no apex.
        if (lastVy > 0.0f && vy <= 0.0f && ball->transform().position().y > 0.12f)
            apexes.push_back(ball->transform().position().y);
        // Both checks above compare this step with the previous one, so lastVy may change only
        // after them.
        lastVy = vy;
    }

    // apexes[0] is read below, and the loop over falling heights needs two entries to compare
    // anything.
    ASSERT_GE(apexes.size(), 2u);
    EXPECT_NEAR(firstRebound / firstImpact, 0.6f, 0.05f); // the bounciness of both surfaces
    // The centre falls 2.0 - 0.11 = 1.89 m. Leaving at 0.6 of the impact speed gives 0.36 of that
    // height, about 0.68 m, so the first apex is near 0.79.
    EXPECT_GT(apexes[0], 0.6f);
    for (std::size_t i = 1; i < apexes.size(); ++i) EXPECT_LT(apexes[i], apexes[i - 1]) << "apex " << i;
    // The ball's radius is 0.11, so a ball at rest has its centre at that height.
    EXPECT_NEAR(ball->transform().position().y, 0.11f, 0.003f);
    EXPECT_LT(glm::length(body->velocity()), 0.01f);
    EXPECT_TRUE(body->IsSleeping());
    // Every landing is one contact start, heard by both objects; resting adds none.
    EXPECT_EQ(ballLog->Count("collision:Ground"), rebounds + 1);
    // The extra one is the last landing, whose rebound stays at or below the 0.5 threshold and so
    // is not in rebounds.
    EXPECT_EQ(groundLog->Count("collision:Ball"), rebounds + 1);
}

TEST_F(RigidbodyTest, CollisionReportsTheOtherSideTheContactNormalAndTheApproachSpeed) {
    MakeGround();
    GameObject* ball = MakeBall({0, 1.0f, 0});
    auto* log = ball->AddComponent<ContactLog>();
    Seconds(1.0f);
    // Stops the test here, since front() on an empty vector is undefined.
    ASSERT_EQ(log->collisions.size(), 1u);
    const Collision& hit = log->collisions.front();
    EXPECT_EQ(hit.gameObject->name, "Ground");
    // The ground has a collider but no Rigidbody, and the report says so with a null pointer.
    EXPECT_EQ(hit.rigidbody, nullptr);
    ASSERT_GE(hit.contactCount, 1);
    EXPECT_TRUE(VecNear(hit.contacts[0].normal, Vector3::up, 1e-3f)); // out of the ground, toward the ball
    EXPECT_NEAR(hit.contacts[0].point.y, 0.0f, 0.03f);
    // The ground rises toward the ball at about the speed of a 0.89 m fall.
    EXPECT_NEAR(hit.relativeVelocity.y, std::sqrt(2.0f * 9.81f * 0.89f), 0.3f);
}

// A ball pushed along the ground and braked by a constant force opposing its motion until it stops.
class Brake : public Component {
public:
    Brake(float magnitude, ForceMode mode) : _magnitude(magnitude), _mode(mode) {}
    void FixedUpdate() override {
        // Without this flag a stopped ball, whose x speed is zero, would enter the branch below at
        // each step and overwrite stopTime.
        if (stopped) return;
        auto* body = GetComponent<Rigidbody>();
        // The force has a fixed direction, so once the ball has stopped it would start driving it
        // backwards. The speed can dip slightly below zero within the last step, hence the
        // comparison with <= and the reset to exact zero.
        if (body->velocity().x <= 0.0f) {
            body->SetVelocity(Vector3::zero);
            // Spin left over would push the ball off again through ground friction.
            body->SetAngularVelocity(Vector3::zero);
            stopped = true;
            stopTime = Time::fixedTime;
            return;
        }
        body->AddForce({-_magnitude, 0, 0}, _mode);
    }
    bool stopped = false;
    float stopTime = 0.0f;

private:
    float _magnitude;
    ForceMode _mode;
};

struct BrakingCase {
    const char* name;
    float mass;
    ForceMode mode;
    // The unit follows the mode: 3 as a Force on mass 2 decelerates by 1.5, while 3 as an
    // Acceleration stays 3 whatever the mass.
    float magnitude;
    // Zero in the sliding cases, which leaves the brake as the sole horizontal force. The rolling
    // case needs friction to keep spin and speed tied together.
    float friction;
    bool rolling;
    float deceleration; // what the kinematics predict
};

class BrakingTest : public PhysicsTest, public ::testing::WithParamInterface<BrakingCase> {};

// Starts each ball at 10 m/s, lets Brake stop it, and compares distance and time with v^2 / 2a and
// v / a.
TEST_P(BrakingTest, RollingBallStopsWhereTheKinematicsSay) {
    const BrakingCase& c = GetParam();
    MakeGround(0.0f, c.friction);
    constexpr float kSpeed = 10.0f;
    GameObject* ball = MakeBall({0, 0.11f, 0}, 0.0f, c.friction);
    auto* body = ball->GetComponent<Rigidbody>();
    body->SetMass(c.mass);
    body->SetVelocity({kSpeed, 0, 0});
    // Rolling without slipping: the contact point is at rest.
    if (c.rolling) body->SetAngularVelocity({0, 0, -kSpeed / 0.11f});
    auto* brake = ball->AddComponent<Brake>(c.magnitude, c.mode);
    // The duration is a difference of two clock readings, so the test does not depend on where the
    // clock starts.
    const float startTime = Time::fixedTime;
    // The slowest case, at 1.5 m/s^2, needs 10 / 1.5 = 6.7 s, so each case has stopped well before
    // this ends.
    Seconds(12.0f);

    ASSERT_TRUE(brake->stopped);
    // For example 100 / (2 * 3) = 16.7 m for a deceleration of 3, and 33.3 m for 1.5.
    const float distance = kSpeed * kSpeed / (2.0f * c.deceleration);
    // One step's worth of travel is the integration's own rounding.
    EXPECT_NEAR(ball->transform().position().x, distance, 0.01f * distance + kSpeed * kStep);
    EXPECT_NEAR(brake->stopTime - startTime, kSpeed / c.deceleration, 0.02f * kSpeed / c.deceleration + kStep);
    EXPECT_NEAR(ball->transform().position().z, 0.0f, 1e-3f);
    EXPECT_NEAR(ball->transform().position().y, 0.11f, 0.005f);
}

INSTANTIATE_TEST_SUITE_P(
    Braking, BrakingTest,
    ::testing::Values(BrakingCase{"SlidingUnderAForce", 1.0f, ForceMode::Force, 3.0f, 0.0f, false, 3.0f},
                      BrakingCase{"HeavierBallBrakesLess", 2.0f, ForceMode::Force, 3.0f, 0.0f, false, 1.5f},
                      BrakingCase{"AccelerationIgnoresMass", 2.0f, ForceMode::Acceleration, 3.0f, 0.0f, false, 3.0f},
                      // A solid sphere's spin takes 2/7 of the force: a = 5/7 F/m.
                      BrakingCase{"RollingBallAlsoSpinsDown", 1.0f, ForceMode::Force, 3.0f, 0.6f, true,
                                  3.0f * 5.0f / 7.0f}),
    [](const auto& info) { return std::string(info.param.name); });

struct ForceModeCase {
    const char* name;
    ForceMode mode;
    bool torque;
    // A force or a torque, as the torque flag decides; its unit depends on the mode.
    Vec3 amount;
    Vec3 expected; // velocity (or angular velocity) after one step, from rest, no gravity
};

class ForceModeTest : public PhysicsTest, public ::testing::WithParamInterface<ForceModeCase> {};

TEST_P(ForceModeTest, OneStepChangesVelocityAsTheModeSays) {
    const ForceModeCase& c = GetParam();
    GameObject* ball = MakeBall({0, 5, 0});
    auto* body = ball->GetComponent<Rigidbody>();
    // The expected values in the table and kBallInertia are worked out for a mass of 2, so all
    // three must change together.
    body->SetMass(2.0f);
    body->SetUseGravity(false);
    if (c.torque)
        body->AddTorque(c.amount, c.mode);
    else
        body->AddForce(c.amount, c.mode);
    EXPECT_TRUE(VecNear(body->velocity(), Vector3::zero, 1e-6f)) << "forces wait for the step";
    Steps(1);
    const Vec3 actual = c.torque ? body->angularVelocity() : body->velocity();
    // The tolerance scales with the expected value, because the cases range from one step's worth
    // of acceleration up to 4.
    EXPECT_TRUE(VecNear(actual, c.expected, 1e-3f * glm::length(c.expected)));
    if (!c.torque) {
        // The step updates the velocity first and then moves by the new velocity, so a ball
        // starting from rest already travels a full expected * kStep.
        EXPECT_TRUE(VecNear(ball->transform().position(), Vec3(0, 5, 0) + c.expected * kStep, 1e-4f));
    }
    // Nothing is left over for the next step.
    Steps(1);
    const Vec3 later = c.torque ? body->angularVelocity() : body->velocity();
    EXPECT_TRUE(VecNear(later, c.expected, 1e-3f * glm::length(c.expected)));
}

// A solid ball of mass 2 and radius 0.11 has I = 0.4 m r^2.
constexpr float kBallInertia = 0.4f * 2.0f * 0.11f * 0.11f;

// Force and Impulse are divided by the mass (or inertia), Acceleration and VelocityChange are not;
// Force and Acceleration are also multiplied by the step. The torque impulse gives 0.01 / 0.00968,
// about 1.03 rad/s.
INSTANTIATE_TEST_SUITE_P(
    Modes, ForceModeTest,
    ::testing::Values(ForceModeCase{"Force", ForceMode::Force, false, {4, 0, 0}, {4.0f / 2.0f * kStep, 0, 0}},
                      ForceModeCase{"Acceleration", ForceMode::Acceleration, false, {4, 0, 0}, {4.0f * kStep, 0, 0}},
                      ForceModeCase{"Impulse", ForceMode::Impulse, false, {0, 0, 4}, {0, 0, 2}},
                      ForceModeCase{"VelocityChange", ForceMode::VelocityChange, false, {0, 4, 0}, {0, 4, 0}},
                      ForceModeCase{"TorqueImpulse", ForceMode::Impulse, true, {0, 0.01f, 0}, {0, 0.01f / kBallInertia, 0}},
                      ForceModeCase{"TorqueVelocityChange", ForceMode::VelocityChange, true, {3, 0, 0}, {3, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidbodyTest, FreeFallFollowsTheGlobalGravityStepByStep) {
    Physics::SetGravity({0, -5.0f, 0});
    GameObject* ball = MakeBall({0, 50, 0});
    constexpr int kSteps = 40;
    Steps(kSteps);
    // Each step adds g dt to the speed, then moves by the new speed.
    const float drop = 5.0f * kStep * kStep * kSteps * (kSteps + 1) / 2.0f;
    // The drop is 5 * kStep^2 * (1 + 2 + ... + 40), or 5 * 820 * kStep^2. The continuous formula g
    // t^2 / 2 would give 5 * 800 * kStep^2, so it cannot replace this sum.
    EXPECT_NEAR(ball->transform().position().y, 50.0f - drop, 1e-3f);
    EXPECT_NEAR(ball->GetComponent<Rigidbody>()->velocity().y, -5.0f * kStep * kSteps, 1e-4f);
}

TEST_F(RigidbodyTest, ChangingGravityReachesABodyThatIsAsleep) {
    MakeGround();
    GameObject* ball = MakeBall({0, 0.11f, 0});
    auto* body = ball->GetComponent<Rigidbody>();
    Seconds(4.0f);
    ASSERT_TRUE(body->IsSleeping());
    Physics::SetGravity({0, 5.0f, 0}); // upwards
    body->WakeUp();
    Seconds(0.5f);
    // Half a second at 5 m/s^2 lifts the ball 0.625 m, to about 0.73.
    EXPECT_GT(ball->transform().position().y, 0.5f);
}

TEST_F(RigidbodyTest, WithoutGravityABodyKeepsItsHeight) {
    GameObject* ball = MakeBall({0, 3, 0});
    ball->GetComponent<Rigidbody>()->SetUseGravity(false);
    Seconds(1.0f);
    EXPECT_NEAR(ball->transform().position().y, 3.0f, 1e-5f);
}

TEST_F(RigidbodyTest, DragDividesTheSpeedEachStep) {
    GameObject* ball = MakeBall({0, 3, 0});
    auto* body = ball->GetComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetDrag(0.5f);
    body->SetVelocity({10, 0, 0});
    Steps(50);
    // Each step divides the speed by 1 + drag * kStep, so it shrinks towards zero without changing
    // sign, however large the drag.
    EXPECT_NEAR(body->velocity().x, 10.0f * std::pow(1.0f / (1.0f + 0.5f * kStep), 50.0f), 1e-3f);
}

TEST_F(RigidbodyTest, KinematicBallFollowsTheHandHoldingItAndFallsWhenReleased) {
    MakeGround();
    GameObject* hand = GameObject::Create("Hand");
    hand->transform().SetPosition({0, 1.5f, 0});
    GameObject* ball = MakeBall({0, 1.5f, 0});
    auto* body = ball->GetComponent<Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    ball->transform().SetParent(&hand->transform());
    for (int i = 0; i < 30; ++i) {
        hand->transform().SetPosition({0.1f * i, 1.5f, 0});
        Steps(1);
        EXPECT_TRUE(VecNear(ball->transform().position(), hand->transform().position(), 1e-5f));
    }
    ball->transform().SetParent(nullptr);
    body->SetIsKinematic(false);
    body->SetUseGravity(true);
    Seconds(2.0f);
    // The fall from 1.5 to 0.11 takes about 0.53 s, which leaves the rest of the two seconds for
    // settling.
    EXPECT_NEAR(ball->transform().position().y, 0.11f, 0.005f);
}

TEST_F(RigidbodyTest, BallPlacedOnTheGroundWhileKinematicStaysOnItWhenPhysicsReturns) {
    MakeGround();
    GameObject* ball = MakeBall({0, 0.11f, 0});
    auto* body = ball->GetComponent<Rigidbody>();
    body->SetIsKinematic(true);
    Seconds(0.5f);
    ball->transform().SetPosition({3, 0.11f, 4}); // put on a spot, as set pieces do
    Seconds(0.5f);
    body->SetIsKinematic(false);
    body->SetVelocity({0, 0, 2});
    Seconds(1.0f);
    EXPECT_NEAR(ball->transform().position().y, 0.11f, 0.005f);
    // The ball starts at z = 4 and would reach 6 at a steady 2 m/s; the lower bound leaves room
    // for speed lost as sliding turns into rolling.
    EXPECT_GT(ball->transform().position().z, 4.5f);
}

TEST_F(RigidbodyTest, KinematicBodyIgnoresVelocityAndForces) {
    GameObject* ball = MakeBall({0, 2, 0});
    auto* body = ball->GetComponent<Rigidbody>();
    body->SetIsKinematic(true);
    body->SetVelocity({5, 0, 0});
    body->AddForce({0, 100, 0}, ForceMode::Impulse);
    Seconds(0.5f);
    // Gravity is left on here, so the unchanged height also shows that a kinematic body does not
    // fall.
    EXPECT_TRUE(VecNear(ball->transform().position(), {0, 2, 0}, 1e-6f));
}

TEST_F(RigidbodyTest, WritingTheTransformTeleportsADynamicBodyAndKeepsItsVelocity) {
    GameObject* ball = MakeBall({0, 1, 0});
    auto* body = ball->GetComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetVelocity({5, 0, 0});
    Steps(5);
    ball->transform().SetPosition({-10, 1, 20});
    Steps(1);
    // The written position becomes the start of the next step, which then adds one step of travel
    // at 5 m/s.
    EXPECT_TRUE(VecNear(ball->transform().position(), {-10.0f + 5.0f * kStep, 1, 20}, 1e-4f));
    EXPECT_TRUE(VecNear(body->velocity(), {5, 0, 0}, 1e-4f));
    // The body's own position agrees with the transform.
    EXPECT_TRUE(VecNear(body->position(), ball->transform().position(), 1e-5f));
}

TEST_F(RigidbodyTest, SetPositionMovesBodyAndTransformAtOnce) {
    GameObject* ball = MakeBall({0, 5, 0});
    auto* body = ball->GetComponent<Rigidbody>();
    // No step runs before the checks, so the call itself has to update both the body and the
    // transform.
    body->SetPosition({1, 2, 3});
    EXPECT_TRUE(VecNear(ball->transform().position(), {1, 2, 3}, 1e-6f));
    EXPECT_TRUE(VecNear(body->position(), {1, 2, 3}, 1e-6f));
}

TEST_F(RigidbodyTest, KinematicBodyMovedByMovePositionPushesABall) {
    MakeGround();
    GameObject* ball = MakeBall({0, 0.11f, 0});
    // The front face is 0.2 ahead of the centre, at x = -0.8, and the ball's near side is at
    // -0.11, so the pusher travels about 0.69 m before it touches.
    GameObject* pusher = MakeBox("Pusher", {-1.0f, 0.5f, 0}, {0.4f, 1.0f, 1.0f});
    auto* body = pusher->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    for (int i = 0; i < 40; ++i) {
        // A target 4 * kStep further on at each step amounts to a steady 4 m/s.
        body->MovePosition(pusher->transform().position() + Vec3(4.0f * kStep, 0, 0));
        Steps(1);
    }
    // The ball went ahead of the pusher, at least at its speed.
    EXPECT_GT(ball->transform().position().x, pusher->transform().position().x + 0.2f);
    EXPECT_GT(ball->GetComponent<Rigidbody>()->velocity().x, 3.0f);
}

TEST_F(RigidbodyTest, ASleepingBodyWakesWhenItsVelocityIsSet) {
    MakeGround();
    GameObject* ball = MakeBall({0, 0.11f, 0});
    auto* body = ball->GetComponent<Rigidbody>();
    Seconds(4.0f);
    // Without a body that is really asleep, the checks below would say nothing about waking.
    ASSERT_TRUE(body->IsSleeping());
    body->SetVelocity({0, 0, 3});
    Seconds(0.5f);
    EXPECT_FALSE(body->IsSleeping());
    EXPECT_GT(ball->transform().position().z, 1.0f);
    // Sleep also clears the velocity, as the last check requires.
    body->Sleep();
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_TRUE(VecNear(body->velocity(), Vector3::zero, 1e-6f));
}

TEST_F(RigidbodyTest, FrozenRotationKeepsAStandingCapsuleUpright) {
    MakeGround();
    GameObject* keeper = GameObject::Create("Keeper");
    keeper->transform().SetPosition({0, 0, 0});
    auto* capsule = keeper->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.3f);
    capsule->SetHeight(1.8f);
    // Half the height of 1.8 lifts the capsule so that its lowest point is at the transform's
    // origin, the feet.
    capsule->SetCenter({0, 0.9f, 0});
    auto* body = keeper->AddComponent<Rigidbody>();
    body->SetMass(70.0f);
    body->SetFreezeRotation(true);
    // The push lands 0.8 m above the centre, so it would tip a capsule that is free to rotate.
    // With rotation frozen it becomes forward speed, 150 / 70 = 2.1 m/s.
    body->AddForceAtPosition({0, 0, 150}, {0, 1.7f, 0}, ForceMode::Impulse); // a shove at the shoulders
    Seconds(1.0f);
    EXPECT_NEAR(Quaternion::Angle(keeper->transform().rotation(), Quaternion::identity), 0.0f, 0.01f);
    EXPECT_NEAR(keeper->transform().position().y, 0.0f, 0.01f); // stands on its feet, centre offset kept
    EXPECT_GT(keeper->transform().position().z, 0.1f);
}

TEST_F(RigidbodyTest, ValuesThatAreNotNumbersAreRefusedWithAWarning) {
    std::vector<std::string> warnings;
    // The sink captures the local vector by reference, so the previous one has to be put back
    // before this function returns.
    auto previous = Debug::SetSink([&](LogKind kind, const std::string& text) {
        if (kind == LogKind::Warning) warnings.push_back(text);
    });
    GameObject* ball = MakeBall({0, 5, 0});
    auto* body = ball->GetComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetVelocity({1, 0, 0});
    const float nan = std::nanf("");
    body->SetVelocity({nan, 0, 0});
    body->AddForce({0, nan, 0}, ForceMode::Impulse);
    ball->transform().SetPosition({nan, 5, 0});
    Steps(10);
    Debug::SetSink(std::move(previous));
    // The simulation carried on from where it was, and put the transform back there.
    EXPECT_TRUE(VecNear(ball->transform().position(), {10 * kStep, 5, 0}, 1e-4f));
    EXPECT_TRUE(VecNear(body->velocity(), {1, 0, 0}, 1e-5f));
    // One warning for each of the three refused writes; a lower bound, so repeats are allowed.
    EXPECT_GE(warnings.size(), 3u);
    EXPECT_NE(warnings[0].find("Rigidbody.SetVelocity on Ball"), std::string::npos) << warnings[0];
}

} // namespace
