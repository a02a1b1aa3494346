// Character controllers: sliding along walls and around each other, reported hits, velocity, falling,
// steps and slopes, and balls bouncing off players.
#include "PhysicsTestSupport.h"

using namespace physicstest;

namespace {

// Moves its controller every frame, as the game's steering does: direction × speed × frame time. With
// `falling` it uses SimpleMove instead.
class Walker : public Component {
public:
    Walker(Vec3 velocity, bool falling = false) : velocity(velocity), falling(falling) {}
    void Update() override {
        auto* controller = GetComponent<CharacterController>();
        // SimpleMove takes a speed and brings in gravity itself, while Move takes the displacement
        // for this one frame. That is why only the second branch multiplies by deltaTime.
        if (falling)
            controller->SimpleMove(velocity);
        else
            flags = controller->Move(velocity * Time::deltaTime);
    }
    Vec3 velocity;
    bool falling;
    // Result of the latest Move. It stays at None for a falling walker, whose branch does not
    // store a result.
    CollisionFlags flags = CollisionFlagsNone;
};

class ControllerTest : public PhysicsTest {
protected:
    // These frames last about 0.0167 s, less than the fixed step of 0.02 s, so some of them run no
    // physics step. Walker still moves in each one, because it works in Update.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Runtime::Step(kFrame);
    }
};

// Leaves out the height, which gives the distance between the axes of two upright capsules.
float HorizontalDistance(const Vec3& a, const Vec3& b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

TEST_F(ControllerTest, SlidesAlongAWallItWalksInto) {
    MakeGround();
    GameObject* wall = MakeBox("Wall", {1.25f, 1.5f, 0}, {0.5f, 3, 40}); // face at x = 1
    GameObject* player = MakePlayer("Player", {0, 0, 0});
    auto* log = player->AddComponent<ContactLog>();
    auto* walker = player->AddComponent<Walker>(Vec3(3, 0, 3));
    auto* controller = player->GetComponent<CharacterController>();
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        // The limit is the wall's face at x = 1 less the player's radius of 0.4. Checking after
        // each frame catches a brief overlap that the final position would hide.
        ASSERT_LE(player->transform().position().x, 0.6f + 1e-4f) << "frame " << i << ": inside the wall";
    }
    const Vec3 at = player->transform().position();
    EXPECT_NEAR(at.x, 0.6f, 2e-3f);
    EXPECT_NEAR(at.z, 3.0f, 0.02f); // along the wall nothing is lost
    EXPECT_NEAR(at.y, 0.0f, 1e-4f); // walking on the ground neither sinks nor climbs
    // Velocity comes from the distance really covered, so the blocked x part reads 0 although 3
    // was asked for.
    EXPECT_TRUE(VecNear(controller->velocity(), {0, 0, 3}, 0.02f));
    // The moves are purely horizontal, so the ground is not reported as a contact: the flags hold
    // Sides alone and isGrounded stays false, even with the feet at y = 0.
    EXPECT_EQ(walker->flags, CollisionFlagsSides);
    EXPECT_FALSE(controller->isGrounded());
    ASSERT_FALSE(log->hits.empty());
    const ControllerColliderHit& hit = log->hits.front();
    EXPECT_EQ(hit.gameObject, wall);
    EXPECT_EQ(hit.controller, controller);
    EXPECT_TRUE(VecNear(hit.normal, {-1, 0, 0}, 1e-3f));
    EXPECT_NEAR(hit.point.x, 1.0f, 2e-3f);
    // The hit carries the direction that was asked for, (3, 0, 3) at unit length, and not the
    // slide along the wall that came of it.
    EXPECT_TRUE(VecNear(hit.moveDirection, Vector3::Normalized({1, 0, 1}), 1e-3f));
    // Once per Move that touches the wall, never more.
    EXPECT_LE(log->hits.size(), 60u - 11u);
}

TEST_F(ControllerTest, SlidesAroundAnotherControllerWithoutOverlappingIt) {
    MakeGround();
    GameObject* standing = MakePlayer("Standing", {0, 0, 0});
    // An offset of 0.3 is less than the two radii together, so the runner must meet the other
    // player, yet far enough off centre to be turned aside.
    GameObject* runner = MakePlayer("Runner", {0.3f, 0, -3});
    auto* log = runner->AddComponent<ContactLog>();
    runner->AddComponent<Walker>(Vec3(0, 0, 4));
    float closest = 100.0f;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        closest = std::min(closest, HorizontalDistance(runner->transform().position(), standing->transform().position()));
    }
    EXPECT_GE(closest, 0.8f - 2e-3f); // two radii of 0.4
    EXPECT_LT(closest, 0.82f);         // and it did brush past
    // Unhindered, 2 s at speed 4 would take the runner from z = -3 to 5. Passing 3 leaves room for
    // the way lost in going round.
    EXPECT_GT(runner->transform().position().z, 3.0f);
    EXPECT_GT(runner->transform().position().x, 0.3f); // pushed aside, not through
    EXPECT_TRUE(VecNear(standing->transform().position(), Vector3::zero, 1e-6f));
    ASSERT_FALSE(log->hits.empty());
    EXPECT_EQ(log->hits.front().gameObject, standing);
}

TEST_F(ControllerTest, WalkingStraightAtAnotherControllerStopsAgainstIt) {
    MakeGround();
    MakePlayer("Standing", {0, 0, 0});
    GameObject* runner = MakePlayer("Runner", {0, 0, -3});
    runner->AddComponent<Walker>(Vec3(0, 0, 4));
    Frames(90);
    // Unblocked it would reach z = 3 after 1.5 s. Instead it stops with the two radii, 0.4 + 0.4,
    // between the axes.
    EXPECT_NEAR(runner->transform().position().z, -0.8f, 3e-3f);
    // Head-on there is no side to slide to, so x must not drift.
    EXPECT_NEAR(runner->transform().position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(runner->GetComponent<CharacterController>()->velocity().z, 0.0f, 0.3f);
}

TEST_F(ControllerTest, VelocityIsTheLastMoveOverItsFrameTime) {
    MakeGround();
    GameObject* player = MakePlayer("Player", {0, 0, 0});
    player->AddComponent<Walker>(Vec3(2, 0, -1));
    Frames(10);
    EXPECT_TRUE(VecNear(player->GetComponent<CharacterController>()->velocity(), {2, 0, -1}, 1e-3f));
    // Ten frames make a sixth of a second, so the player should stand near (0.333, 0, -0.167).
    EXPECT_TRUE(VecNear(player->transform().position(), Vec3(2, 0, -1) * (10 * kFrame), 1e-4f));
}

TEST_F(ControllerTest, AMoveStartsFromWhereGameCodePutTheObject) {
    MakeGround();
    GameObject* player = MakePlayer("Player", {0, 0, 0});
    auto* controller = player->GetComponent<CharacterController>();
    player->transform().SetPosition({10, 0, 10});
    // No step or sync comes between SetPosition and this call, so Move has to pick up the new
    // position by itself.
    controller->Move({0.1f, 0, 0});
    EXPECT_TRUE(VecNear(player->transform().position(), {10.1f, 0, 10}, 1e-5f));
    // And the capsule is there for others: a wall of players is not left behind at the origin.
    RaycastHit hit;
    // The ray starts 5 short of the player's new place and runs along z at chest height. The
    // second ray crosses the origin in the same way, where the capsule stood at first.
    EXPECT_TRUE(Physics::Raycast({10.1f, 1, 5}, Vector3::forward, hit, 10.0f, 1u << kPlayerLayer));
    EXPECT_FALSE(Physics::Raycast({0, 1, -5}, Vector3::forward, hit, 10.0f, 1u << kPlayerLayer));
}

TEST_F(ControllerTest, SimpleMoveFallsUnderGravityAndLandsGrounded) {
    MakeGround();
    GameObject* player = MakePlayer("Player", {0, 2, 0});
    player->AddComponent<Walker>(Vec3(1, 0, 0), true);
    auto* controller = player->GetComponent<CharacterController>();
    // After 10 frames, about 0.17 s, gravity has built up a downward speed of some 1.6, while the
    // feet have dropped less than 0.2 from their height of 2.
    Frames(10);
    EXPECT_FALSE(controller->isGrounded());
    EXPECT_LT(controller->velocity().y, -1.0f);
    // A fall of 2 takes about 0.64 s, so 90 frames in all, 1.5 s, leave ample time to land and
    // settle.
    Frames(80);
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_NEAR(player->transform().position().y, 0.0f, 5e-3f);
    EXPECT_NEAR(controller->velocity().x, 1.0f, 1e-3f);
}

struct LedgeCase {
    const char* name;
    float ledge;
    float stepOffset;
    bool climbs;
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class LedgeTest : public ControllerTest, public ::testing::WithParamInterface<LedgeCase> {};

TEST_P(LedgeTest, ClimbsLedgesNoHigherThanItsStepOffset) {
    const LedgeCase& c = GetParam();
    MakeGround();
    // Centred at half its height, so the box stands on the ground and its top is at y = ledge.
    MakeBox("Ledge", {0, c.ledge / 2, 3}, {4, c.ledge, 2}); // from z = 2 to 4
    GameObject* player = MakePlayer("Player", {0, 0, 0});
    player->GetComponent<CharacterController>()->SetStepOffset(c.stepOffset);
    player->AddComponent<Walker>(Vec3(0, 0, 2), true);
    // 1.5 s at speed 2 is enough to walk to z = 3, the middle of the ledge, so a climber is still
    // standing on it when the position is read.
    Frames(90);
    const Vec3 at = player->transform().position();
    if (c.climbs) {
        EXPECT_GT(at.z, 2.5f);
        EXPECT_NEAR(at.y, c.ledge, 5e-3f);
    } else {
        // Held at the ledge: the capsule's rounded bottom may reach over a low one.
        EXPECT_GT(at.z, 2.0f - 0.4f - 5e-3f);
        EXPECT_LT(at.z, 2.0f - 0.3f);
        EXPECT_NEAR(at.y, 0.0f, 5e-3f);
    }
}

// The same 0.2 kerb appears with two step offsets, so it is the offset that decides and not the
// height alone.
INSTANTIATE_TEST_SUITE_P(Ledges, LedgeTest,
                         ::testing::Values(LedgeCase{"KerbUnderTheStep", 0.2f, 0.3f, true},
                                           LedgeCase{"KerbAboveALowStep", 0.2f, 0.1f, false},
                                           LedgeCase{"Wall", 0.8f, 0.3f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SlopeCase {
    const char* name;
    float degrees;
    bool climbs;
};

class SlopeTest : public ControllerTest, public ::testing::WithParamInterface<SlopeCase> {};

TEST_P(SlopeTest, WalksUpSlopesWithinItsLimitOnly) {
    const SlopeCase& c = GetParam();
    MakeGround();
    // A ramp rising along +z from z = 2, turned about x.
    GameObject* ramp = MakeBox("Ramp", {0, 0, 0}, {4, 0.2f, 10});
    const float rad = c.degrees * Mathf::Deg2Rad;
    // A negative turn about x lifts the +z end of the box.
    ramp->transform().SetRotation(Quaternion::Euler(-c.degrees, 0, 0));
    // Places the near edge of the ramp's top face exactly at y = 0, z = 2. The terms with 5 undo
    // half the length and those with 0.1 half the thickness, so there is no lip to catch on at
    // either angle.
    ramp->transform().SetPosition({0, 5 * std::sin(rad) - 0.1f * std::cos(rad), 2 + 5 * std::cos(rad) + 0.1f * std::sin(rad)});
    GameObject* player = MakePlayer("Player", {0, 0, 0});
    // Without a step offset the player cannot get up the ramp by stepping, which leaves the slope
    // limit to decide. That limit is not set here, so the controller's default applies.
    player->GetComponent<CharacterController>()->SetStepOffset(0.0f);
    player->AddComponent<Walker>(Vec3(0, 0, 2), true);
    // 2 s at speed 2 cover 4 units, about half of them on the ramp. At 20 degrees that is a climb
    // of around 0.7, above the 0.5 asked for.
    Frames(120);
    const Vec3 at = player->transform().position();
    if (c.climbs)
        EXPECT_GT(at.y, 0.5f) << Show(at);
    else
        EXPECT_LT(at.y, 0.05f) << Show(at);
}

INSTANTIATE_TEST_SUITE_P(Slopes, SlopeTest,
                         ::testing::Values(SlopeCase{"Gentle", 20.0f, true}, SlopeCase{"Steep", 60.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControllerTest, ABallBouncesOffAPlayerAndBothHearTheCollision) {
    // At 30 the ball covers 0.6 in one fixed step, nearly three times its diameter of 0.22, so the
    // fast shot also tries contacts that fall between two steps.
    for (const float speed : {10.0f, 30.0f}) {
        SCOPED_TRACE(speed);
        // Starts the second shot in a fresh scene, without the player, ball and logs of the first.
        Runtime::Reset();
        SceneManager::CreateScene("Shot");
        GameObject* player = MakePlayer("Player", {0, 0, 0});
        auto* playerLog = player->AddComponent<ContactLog>();
        GameObject* ball = MakeBall({0, 1, -3}, 0.5f);
        auto* ballLog = ball->AddComponent<ContactLog>();
        auto* body = ball->GetComponent<Rigidbody>();
        // Without gravity the ball flies level at height 1 and meets the upright side of the
        // capsule.
        body->SetUseGravity(false);
        body->SetVelocity({0, 0, speed});
        Seconds(0.5f);
        EXPECT_LT(body->velocity().z, -0.2f * speed);
        EXPECT_LT(ball->transform().position().z, -0.5f);
        EXPECT_TRUE(VecNear(player->transform().position(), Vector3::zero, 1e-6f)); // never pushed
        // The whole list is compared, so a second collision or a controller hit would fail the
        // test as well.
        EXPECT_EQ(playerLog->lines, (std::vector<std::string>{"collision:Ball"}));
        EXPECT_EQ(ballLog->lines, (std::vector<std::string>{"collision:Player"}));
        ASSERT_FALSE(playerLog->collisions.empty());
        EXPECT_EQ(playerLog->collisions[0].rigidbody, body);
    }
}

TEST_F(ControllerTest, AWalkingPlayerPushesARestingBallAhead) {
    MakeGround();
    GameObject* ball = MakeBall({0, 0.11f, 1});
    GameObject* player = MakePlayer("Player", {0, 0, 0});
    player->AddComponent<Walker>(Vec3(0, 0, 3));
    Frames(60);
    // The ball's centre must stay at least the player's radius ahead of his axis; had he walked
    // through it, it would lie behind him at z = 1.
    EXPECT_GT(ball->transform().position().z, player->transform().position().z + 0.4f);
    EXPECT_NEAR(player->transform().position().z, 3.0f, 0.02f); // the ball does not stop the player
}

TEST_F(ControllerTest, ADisabledControllerNeitherMovesNorBlocks) {
    MakeGround();
    GameObject* standing = MakePlayer("Standing", {0, 0, 0});
    auto* standingController = standing->GetComponent<CharacterController>();
    standingController->SetEnabled(false);
    EXPECT_EQ(standingController->Move({1, 0, 0}), CollisionFlagsNone);
    EXPECT_TRUE(VecNear(standing->transform().position(), Vector3::zero, 1e-6f));
    GameObject* runner = MakePlayer("Runner", {0, 0, -2});
    // One single move of 4 leads straight through the disabled player at the origin, so arriving
    // at -2 + 4 = 2 shows that nothing was in the way.
    runner->GetComponent<CharacterController>()->Move({0, 0, 4});
    EXPECT_NEAR(runner->transform().position().z, 2.0f, 1e-4f);
}

} // namespace
