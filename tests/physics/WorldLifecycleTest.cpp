// How components enter and leave the physics world: enabling, activating, destroying, resetting, and
// which body a collider belongs to.
#include "PhysicsTestSupport.h"

using namespace physicstest;

namespace {

using WorldLifecycleTest = PhysicsTest;

// The ray starts one metre up at the origin and runs 20 along forward, so a wall 0.5 deep centred
// at z 5 is met at about 4.75. The name check makes a hit on another object count as not seeing
// the wall, and hit is read only once Raycast has reported success.
bool WallSeen() {
    RaycastHit hit;
    return Physics::Raycast({0, 1, 0}, Vector3::forward, hit, 20.0f) && hit.collider->name() == "Wall";
}

TEST_F(WorldLifecycleTest, ResetEmptiesTheWorldAndItWorksAgainAfterwards) {
    MakeGround();
    MakeBall({0, 1, 0});
    MakePlayer("Player", {3, 0, 0});
    MakeBox("Area", {0, 0, 5}, {4, 4, 4}, 0, true);
    Seconds(0.5f);
    // Four colliders but one body: the ground, the player and the trigger area count as colliders
    // without having a Rigidbody, and only the ball brings one.
    EXPECT_EQ(PhysicsWorld::Instance().colliderCount(), 4);
    EXPECT_EQ(PhysicsWorld::Instance().bodyCount(), 1);
    Runtime::Reset();
    EXPECT_EQ(PhysicsWorld::Instance().colliderCount(), 0);
    EXPECT_EQ(PhysicsWorld::Instance().bodyCount(), 0);

    SceneManager::CreateScene("Again");
    MakeGround();
    GameObject* ball = MakeBall({0, 1, 0});
    Seconds(1.0f);
    // The ball rests with its centre one radius, 0.11, above the ground. A world that did not take
    // colliders and bodies again after the reset would leave it hanging at 1 or let it fall past.
    EXPECT_NEAR(ball->transform().position().y, 0.11f, 0.005f);
}

// A collider can leave the world through its own enabled flag or through its object's active flag,
// and both are switched off and on again here. No step runs between a switch and the ray after it,
// so each change has to count at once.
TEST_F(WorldLifecycleTest, DisabledCollidersAndInactiveObjectsAreNotInTheWorld) {
    GameObject* wall = MakeBox("Wall", {0, 1, 5}, {2, 2, 0.5f});
    auto* box = wall->GetComponent<BoxCollider>();
    EXPECT_TRUE(WallSeen());
    box->SetEnabled(false);
    EXPECT_FALSE(WallSeen());
    box->SetEnabled(true);
    EXPECT_TRUE(WallSeen());
    wall->SetActive(false);
    EXPECT_FALSE(WallSeen());
    wall->SetActive(true);
    EXPECT_TRUE(WallSeen());
}

TEST_F(WorldLifecycleTest, AnObjectUnderAnInactiveParentJoinsWhenTheParentWakes) {
    GameObject* parent = GameObject::Create("Goal");
    parent->SetActive(false);
    GameObject* wall = MakeBox("Wall", {0, 1, 5}, {2, 2, 0.5f});
    // The parent is already inactive, so attaching the wall is what has to take it out of the
    // world. The wall's own active flag is never touched, and waking the parent alone brings it
    // back.
    wall->transform().SetParent(&parent->transform());
    EXPECT_FALSE(WallSeen());
    parent->SetActive(true);
    EXPECT_TRUE(WallSeen());
}

TEST_F(WorldLifecycleTest, ADestroyedObjectLeavesTheWorldAtTheEndOfTheFrame) {
    GameObject* wall = MakeBox("Wall", {0, 1, 5}, {2, 2, 0.5f});
    Destroy(wall);
    EXPECT_TRUE(WallSeen()); // still there until the frame ends
    Runtime::Step(kFrame);
    EXPECT_FALSE(WallSeen());
    // A missed ray alone would not prove the collider is gone. The wall was the only one, so the
    // count must fall to zero.
    EXPECT_EQ(PhysicsWorld::Instance().colliderCount(), 0);
}

TEST_F(WorldLifecycleTest, AColliderAddedBeforeItsBodyStillMovesWithIt) {
    MakeGround();
    GameObject* ball = GameObject::Create("Ball");
    ball->transform().SetPosition({0, 1, 0});
    ball->AddComponent<SphereCollider>()->SetRadius(0.11f);
    // The body arrives after the collider and has to take it over. Without that the body would
    // have no shape to land with and would not stop at 0.11.
    ball->AddComponent<Rigidbody>();
    Seconds(1.0f);
    EXPECT_NEAR(ball->transform().position().y, 0.11f, 0.005f);
    EXPECT_EQ(ball->GetComponent<SphereCollider>()->attachedRigidbody(), ball->GetComponent<Rigidbody>());
}

TEST_F(WorldLifecycleTest, AChildsColliderBelongsToItsParentsBody) {
    MakeGround();
    GameObject* root = GameObject::Create("Root");
    root->transform().SetPosition({0, 2, 0});
    root->AddComponent<Rigidbody>();
    GameObject* child = GameObject::Create("Foot", &root->transform());
    // The foot hangs straight below the root, so the pair lands without tipping: the sphere's
    // centre stops at its radius, 0.2, and the root at 0.2 + 0.5 = 0.7.
    child->transform().SetLocalPosition({0, -0.5f, 0});
    child->AddComponent<SphereCollider>()->SetRadius(0.2f);
    Seconds(1.5f);
    // It rests on the child's sphere, half a metre below the root.
    EXPECT_NEAR(child->transform().position().y, 0.2f, 0.005f);
    EXPECT_NEAR(root->transform().position().y, 0.7f, 0.005f);
    EXPECT_EQ(child->GetComponent<SphereCollider>()->attachedRigidbody(), root->GetComponent<Rigidbody>());
}

TEST_F(WorldLifecycleTest, RemovingTheBodyLeavesItsColliderStandingStill) {
    GameObject* ball = MakeBall({0, 3, 0});
    // A few steps of falling give the ball speed, so that standing still afterwards is a result of
    // losing the body and not of never having moved.
    Steps(5);
    auto* body = ball->GetComponent<Rigidbody>();
    Destroy(body);
    // Destroying is deferred to the end of a frame, so one step has to pass before the body is
    // gone. The height is read after it because the ball may still move during that step.
    Steps(1);
    const float height = ball->transform().position().y;
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(ball->transform().position().y, height);
    EXPECT_EQ(PhysicsWorld::Instance().bodyCount(), 0);
    EXPECT_EQ(ball->GetComponent<SphereCollider>()->attachedRigidbody(), nullptr);
    RaycastHit hit;
    // The collider outlives its body: the ray still finds the ball but reports no body with it.
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down, hit));
    EXPECT_EQ(hit.collider->name(), "Ball");
    EXPECT_EQ(hit.rigidbody, nullptr);
}

TEST_F(WorldLifecycleTest, ChangingASizeRebuildsTheShape) {
    GameObject* ball = MakeBall({0, 3, 0});
    ball->GetComponent<Rigidbody>()->SetUseGravity(false);
    ball->GetComponent<SphereCollider>()->SetRadius(1.0f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down, hit));
    // The ball's top is now at 3 + 1 = 4, which is 6 below the ray's start. The old radius of 0.11
    // would give 6.89. No step runs after SetRadius, so the new shape must be in place at once.
    EXPECT_NEAR(hit.distance, 6.0f, 1e-3f);
    EXPECT_EQ(hit.rigidbody, ball->GetComponent<Rigidbody>());
}

TEST_F(WorldLifecycleTest, MovingAStaticColliderOntoASleepingBallWakesIt) {
    MakeGround();
    GameObject* ball = MakeBall({0, 0.11f, 0});
    auto* body = ball->GetComponent<Rigidbody>();
    Seconds(4.0f);
    // An assertion that stops the test, because a ball still awake would be pushed out anyway and
    // prove nothing about waking.
    ASSERT_TRUE(body->IsSleeping());
    // Created 5 m away along z, clear of the ball, so that it is the later move and not the
    // creation that disturbs the sleeper.
    GameObject* blocker = MakeBox("Blocker", {0.5f, 0.5f, 5}, {1, 1, 1});
    blocker->transform().SetPosition({0.45f, 0.5f, 0}); // overlaps the ball by 6 cm
    Seconds(0.5f);
    // The blocker's left face is at 0.45 - 0.5 = -0.05. A ball of radius 0.11 is clear of it only
    // when its centre is left of -0.16.
    EXPECT_LT(ball->transform().position().x, -0.05f - 0.11f) << "left inside the blocker";
}

// One pair of materials: a goes with modeA, b with modeB, and name becomes the test's suffix, so
// it must be unique and made of letters and digits.
struct CombineCase {
    const char* name;
    float a, b;
    PhysicMaterialCombine modeA, modeB;
    float expected;
};

class CombineTest : public ::testing::TestWithParam<CombineCase> {};

TEST_P(CombineTest, TheStrongerModeOfTheTwoDecides) {
    const CombineCase& c = GetParam();
    PhysicMaterial first, second;
    first.bounciness = c.a;
    first.bounceCombine = c.modeA;
    second.bounciness = c.b;
    second.bounceCombine = c.modeB;
    // Asked in both orders, since two colliders that touch have no natural first and the answer
    // must not depend on it.
    EXPECT_FLOAT_EQ(PhysicMaterial::CombineBounciness(first, second), c.expected);
    EXPECT_FLOAT_EQ(PhysicMaterial::CombineBounciness(second, first), c.expected);
}

using Mode = PhysicMaterialCombine;
// The modes rank Average, Minimum, Multiply, Maximum, from weakest to strongest. For 0.6 and 0.5,
// Multiply against Minimum gives 0.3, where Minimum would give 0.5. The last row shows the result
// cut to 1 when the values exceed it.
INSTANTIATE_TEST_SUITE_P(Modes, CombineTest,
                         ::testing::Values(CombineCase{"Average", 0.6f, 0.2f, Mode::Average, Mode::Average, 0.4f},
                                           CombineCase{"MinimumBeatsAverage", 0.6f, 0.2f, Mode::Minimum, Mode::Average, 0.2f},
                                           CombineCase{"MultiplyBeatsMinimum", 0.6f, 0.5f, Mode::Multiply, Mode::Minimum, 0.3f},
                                           CombineCase{"MaximumBeatsAll", 0.6f, 0.2f, Mode::Multiply, Mode::Maximum, 0.6f},
                                           CombineCase{"ClampedToOne", 1.5f, 1.5f, Mode::Maximum, Mode::Average, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldLifecycleTest, MaterialsDecideHowHighABallBounces) {
    // Each call builds its own world, so no run inherits anything from the one before. Only the
    // ground's bounce and mode differ between calls.
    auto reboundOf = [](float groundBounce, PhysicMaterialCombine mode) {
        Runtime::Reset();
        SceneManager::CreateScene("Bounce");
        GameObject* ground = MakeGround(groundBounce);
        // A copy is changed and handed back through SetMaterial; changing the copy alone would
        // leave the collider as it was.
        PhysicMaterial material = ground->GetComponent<BoxCollider>()->material();
        material.bounceCombine = mode;
        ground->GetComponent<BoxCollider>()->SetMaterial(material);
        GameObject* ball = MakeBall({0, 2, 0}, 0.8f);
        float best = 0.0f;
        for (int i = 0; i < 60; ++i) {
            Steps(1);
            // Starting from zero ignores the fall, when the speed is negative, and keeps the
            // fastest rise, which is that of the first rebound.
            best = std::max(best, ball->GetComponent<Rigidbody>()->velocity().y);
        }
        return best;
    };
    const float average = reboundOf(0.0f, PhysicMaterialCombine::Average);   // 0.4
    const float maximum = reboundOf(0.0f, PhysicMaterialCombine::Maximum);   // 0.8
    const float multiply = reboundOf(0.5f, PhysicMaterialCombine::Multiply); // 0.4
    // Ratios are compared because drop height and gravity cancel out. Maximum gives 0.8 against
    // the average (0 + 0.8) / 2 = 0.4, hence 2; Multiply gives 0.5 * 0.8 = 0.4, hence 1.
    EXPECT_NEAR(maximum / average, 2.0f, 0.1f);
    EXPECT_NEAR(multiply / average, 1.0f, 0.05f);
}

} // namespace

// A ball passing through three volumes that overlap: the names of the volumes in the order the ball
// heard it enter them.
std::vector<std::string> EntryOrderThroughThreeVolumes() {
    GameObject* ball = MakeBall({0, 1, -3});
    auto* body = ball->GetComponent<Rigidbody>();
    body->SetUseGravity(false);
    // From z -3 at 6 m/s the ball covers 6 m in the second simulated below, passing right through
    // the volumes and ending near z 3. Gravity is off so that it stays at their height.
    body->SetVelocity({0, 0, 6});
    auto* log = ball->AddComponent<ContactLog>();
    // All three have the same place and size, so the ball enters them in the same step and only
    // the colliders' numbering can settle the order.
    for (const char* name : {"A", "B", "C"}) MakeBox(name, {0, 1, 0}, {6, 3, 1}, kAreaLayer, true);
    Seconds(1.0f);
    std::vector<std::string> entries;
    for (const auto& line : log->lines)
        if (line.rfind("enter:", 0) == 0) entries.push_back(line);
    return entries;
}

// Events of one step go out in the order of the colliders' numbers. A world that has emptied numbers
// its colliders afresh, so a scene plays the same whatever scenes came before it in the process (a run
// of simulated matches relies on it to replay any one of them alone).
TEST_F(WorldLifecycleTest, AnEmptiedWorldNumbersItsCollidersAfresh) {
    const std::vector<std::string> first = EntryOrderThroughThreeVolumes();
    ASSERT_EQ(first.size(), 3u);

    // A scene with a history: colliders come and go, the last made going first.
    Runtime::Reset();
    SceneManager::CreateScene("Busy");
    std::vector<GameObject*> boxes;
    for (int i = 0; i < 6; ++i) boxes.push_back(MakeBox("Box", {10.0f + 3 * i, 1, 0}, {1, 1, 1}));
    for (int round = 0; round < 3; ++round) {
        Destroy(boxes[static_cast<std::size_t>(round)]);
        // The step lets the destruction finish before the replacement is made, so a collider
        // really leaves before another joins.
        Steps(1);
        boxes[static_cast<std::size_t>(round)] = MakeBox("Box", {10, 5, 0}, {1, 1, 1});
        Steps(1);
    }
    for (auto it = boxes.rbegin(); it != boxes.rend(); ++it) Destroy(*it);
    Steps(1);
    Runtime::Reset();
    SceneManager::CreateScene("Again");

    EXPECT_EQ(EntryOrderThroughThreeVolumes(), first);
}
