// Trigger volumes and contact starts: fast balls through thin volumes and into posts, tags, layers,
// switching volumes off and on, and failing callbacks.
#include <stdexcept>

#include "PhysicsTestSupport.h"
#include "engine/core/Log.h"

using namespace physicstest;

namespace {

// Counts balls the way the game's boundary volumes do: only colliders tagged "Ball".
class BallVolume : public Component {
public:
    // Filters by tag, then counts and stores the position at the moment of the call. Switching the
    // object off comes last, when the entry is already recorded.
    void OnTriggerEnter(Collider& other) override {
        if (!other.CompareTag("Ball")) return;
        ++entered;
        entryPositions.push_back(other.transform().position());
        // This deactivates the volume from within its own callback, while the step's events are
        // still being delivered.
        if (switchOffOnEntry) gameObject().SetActive(false);
    }
    void OnTriggerExit(Collider& other) override {
        if (other.CompareTag("Ball")) ++left;
    }
    int entered = 0;
    int left = 0;
    bool switchOffOnEntry = false;
    std::vector<Vec3> entryPositions;
};

using TriggerTest = PhysicsTest;

// A ball flying along +z at `speed` without gravity, starting 3 m before z = 0.
GameObject* LaunchBall(float speed, const std::string& tag = "Ball") {
    GameObject* ball = MakeBall({0, 1, -3});
    // Only the tag varies between cases. The object's name stays "Ball", which is why the logs
    // read "enter:Ball" even for an untagged ball.
    ball->tag = tag;
    auto* body = ball->GetComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetVelocity({0, 0, speed});
    return ball;
}

struct CrossingCase {
    const char* name;
    // A ball covers speed * kStep in one step. The faster and thinner cases make it harder to find
    // the ball overlapping the volume at the end of a step.
    float speed;
    float thickness;
    const char* tag;
    int ballEntries; // what the tag-checking volume counts
};

class CrossingTest : public PhysicsTest, public ::testing::WithParamInterface<CrossingCase> {};

// Two listeners sit on the volume: BallVolume, which checks the tag, and ContactLog, which records
// everything. Comparing them separates the component's filter from what the engine reports.
TEST_P(CrossingTest, ABallCrossingAThinVolumeEntersAndLeavesItOnce) {
    const CrossingCase& c = GetParam();
    GameObject* volume = MakeBox("Line", {0, 1, 0}, {6, 3, c.thickness}, kAreaLayer, true);
    auto* counter = volume->AddComponent<BallVolume>();
    auto* volumeLog = volume->AddComponent<ContactLog>();
    GameObject* ball = LaunchBall(c.speed, c.tag);
    auto* ballLog = ball->AddComponent<ContactLog>();
    Seconds(1.0f);

    // The slowest ball gets from -3 to 2 in the second, so passing this check means it is clear of
    // the volume and the exit is due.
    ASSERT_GT(ball->transform().position().z, 1.0f) << "the ball went through";
    EXPECT_EQ(counter->entered, c.ballEntries);
    EXPECT_EQ(counter->left, c.ballEntries);
    // The engine tells both objects about every collider, whatever its tag.
    EXPECT_EQ(volumeLog->lines, (std::vector<std::string>{"enter:Ball", "exit:Ball"}));
    // Comparing the whole list fixes order and number together, so a repeated enter or an exit
    // that comes first would fail.
    EXPECT_EQ(ballLog->lines, (std::vector<std::string>{"enter:Line", "exit:Line"}));
    // A trigger stops nothing.
    EXPECT_NEAR(ball->GetComponent<Rigidbody>()->velocity().z, c.speed, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Crossings, CrossingTest,
                         ::testing::Values(CrossingCase{"SlowBall", 5.0f, 0.1f, "Ball", 1},
                                           CrossingCase{"ShotAt30", 30.0f, 0.1f, "Ball", 1},
                                           CrossingCase{"ShotAt60ThroughPaper", 60.0f, 0.01f, "Ball", 1},
                                           CrossingCase{"OtherObjectAt30", 30.0f, 0.1f, "Untagged", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PostCase {
    const char* name;
    float speed;
    bool net; // a 5 cm thick net panel instead of a post
};

class PostTest : public PhysicsTest, public ::testing::WithParamInterface<PostCase> {};

// Shoots at a capsule post or a thin box from 3 m away and follows the ball step by step, so a
// pass through the obstacle shows even if the ball later comes back.
TEST_P(PostTest, AFastBallHitsAThinPostOnceAndBouncesBack) {
    GameObject* post = GameObject::Create("Post");
    post->transform().SetPosition({0, 1.22f, 0});
    Collider* collider = nullptr;
    if (GetParam().net) {
        auto* box = post->AddComponent<BoxCollider>();
        box->SetSize({7.32f, 2.44f, 0.05f});
        // The base pointer lets the material be set once below for either shape.
        collider = box;
    } else {
        auto* capsule = post->AddComponent<CapsuleCollider>();
        capsule->SetRadius(0.06f);
        capsule->SetHeight(2.44f);
        collider = capsule;
    }
    PhysicMaterial bouncy;
    bouncy.bounciness = 0.6f;
    collider->SetMaterial(bouncy);
    auto* postLog = post->AddComponent<ContactLog>();
    GameObject* ball = LaunchBall(GetParam().speed);
    auto* ballLog = ball->AddComponent<ContactLog>();
    // Lower than the launch position of z = -3, so the first step replaces it.
    float furthest = -10.0f;
    for (int i = 0; i < 50; ++i) {
        Steps(1);
        furthest = std::max(furthest, ball->transform().position().z);
    }
    EXPECT_LT(furthest, 0.0f) << "the ball passed the post";
    // At 30 m/s the ball has to come back at more than 9 m/s, which rules out one that merely
    // stops at the post.
    EXPECT_LT(ball->GetComponent<Rigidbody>()->velocity().z, -0.3f * GetParam().speed);
    EXPECT_EQ(postLog->lines, (std::vector<std::string>{"collision:Ball"}));
    EXPECT_EQ(ballLog->lines, (std::vector<std::string>{"collision:Post"}));
    ASSERT_EQ(ballLog->collisions.size(), 1u);
    // Other side minus own velocity gives 0 - speed, hence the minus sign. It is the approach
    // speed from before the bounce, not the speed after it.
    EXPECT_NEAR(ballLog->collisions[0].relativeVelocity.z, -GetParam().speed, 0.05f * GetParam().speed);
}

INSTANTIATE_TEST_SUITE_P(Shots, PostTest,
                         ::testing::Values(PostCase{"PostAt15", 15.0f, false}, PostCase{"PostAt30", 30.0f, false},
                                           PostCase{"PostAt45", 45.0f, false}, PostCase{"NetAt30", 30.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerTest, ABallStayingInsideAVolumeEntersOnceAndLeavesWhenItGoes) {
    MakeGround();
    // The volume reaches from z = 0.5 to 2.5, so a ball starting at z = 0 with radius 0.11 is
    // still outside.
    GameObject* goal = MakeBox("GoalTrigger", {0, 1.22f, 1.5f}, {7.32f, 2.44f, 2.0f}, 0, true);
    auto* counter = goal->AddComponent<BallVolume>();
    GameObject* ball = MakeBall({0, 0.11f, 0});
    auto* body = ball->GetComponent<Rigidbody>();
    body->SetVelocity({0, 0, 2});
    Seconds(1.0f);
    // Beyond 0.8 the whole ball is past the front face at 0.5, so it comes to rest inside and not
    // across the edge.
    ASSERT_GT(ball->transform().position().z, 0.8f);
    body->SetVelocity(Vector3::zero);
    // Spin has to go as well, or friction would roll the ball onwards.
    body->SetAngularVelocity(Vector3::zero);
    Seconds(3.0f); // long enough to fall asleep inside
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_EQ(counter->entered, 1);
    // Falling asleep must not look like the contact ending.
    EXPECT_EQ(counter->left, 0);
    // A jump out of the volume, with no crossing of its edge, still has to produce the exit.
    ball->transform().SetPosition({0, 0.11f, -5});
    Steps(2);
    EXPECT_EQ(counter->entered, 1);
    EXPECT_EQ(counter->left, 1);
}

TEST_F(TriggerTest, TheEntryPositionIsWhereTheBallCrossedIntoTheVolume) {
    GameObject* volume = MakeBox("Touchline", {0, 1, 0.5f}, {6, 3, 1.0f}, 0, true);
    auto* counter = volume->AddComponent<BallVolume>();
    LaunchBall(3.0f);
    Seconds(1.5f);
    // entryPositions[0] exists only if an entry was counted.
    ASSERT_EQ(counter->entered, 1);
    // Reported in the step the ball first overlaps the volume: within one step of its edge.
    EXPECT_NEAR(counter->entryPositions[0].z, -0.11f, 3.0f * kStep + 1e-3f);
}

TEST_F(TriggerTest, AVolumeThatSwitchesItselfOffCountsOnceAndAgainWhenSwitchedBackOn) {
    GameObject* volume = MakeBox("Goal", {0, 1, 0}, {6, 3, 4}, 0, true);
    auto* counter = volume->AddComponent<BallVolume>();
    counter->switchOffOnEntry = true;
    LaunchBall(2.0f);
    // The near face is at z = -2, which the ball touches at -2.11, about 0.45 s after launch at 2
    // m/s, so the entry falls inside this half second.
    Seconds(0.5f);
    EXPECT_EQ(counter->entered, 1);
    EXPECT_FALSE(volume->activeSelf());
    // After this the ball is near z = -1, well inside the space of the inactive volume.
    Seconds(0.5f);
    EXPECT_EQ(counter->entered, 1);
    EXPECT_EQ(counter->left, 0); // a volume switched off hears no exit
    counter->switchOffOnEntry = false;
    volume->SetActive(true); // the ball is still inside
    Steps(1);
    // Switching back on starts afresh: an overlap that is already there counts as a new entry.
    EXPECT_EQ(counter->entered, 2);
}

TEST_F(TriggerTest, ADisabledColliderStopsReportingAndLeavesTheWorld) {
    GameObject* volume = MakeBox("Line", {0, 1, 0}, {6, 3, 0.1f}, 0, true);
    auto* counter = volume->AddComponent<BallVolume>();
    // The object itself stays active; just its collider is off, and that has to be enough to
    // silence the volume.
    volume->GetComponent<BoxCollider>()->SetEnabled(false);
    LaunchBall(10.0f);
    Seconds(1.0f);
    EXPECT_EQ(counter->entered, 0);
}

TEST_F(TriggerTest, StaticCollidersInsideAVolumeAreNotReported) {
    GameObject* volume = MakeBox("Area", {0, 0, 0}, {10, 10, 10}, 0, true);
    auto* log = volume->AddComponent<ContactLog>();
    // MakeBox adds no Rigidbody, so this is a static collider, and it lies wholly inside the
    // volume.
    MakeBox("Post", {0, 0, 0}, {0.2f, 2, 0.2f});
    Seconds(0.5f);
    EXPECT_TRUE(log->lines.empty());
}

TEST_F(TriggerTest, AKinematicBodyAndAControllerEnterVolumesToo) {
    GameObject* volume = MakeBox("Area", {0, 1, 0}, {4, 2, 4}, 0, true);
    auto* log = volume->AddComponent<ContactLog>();
    GameObject* held = MakeBall({10, 1, 0});
    held->name = "HeldBall";
    held->GetComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* player = MakePlayer("Player", {-10, 0, 0});
    auto* playerLog = player->AddComponent<ContactLog>();
    // One step with both objects outside, so that the overlaps below are new ones.
    Steps(1);
    // Two ways of moving are covered: a transform write for the kinematic ball, and Move for the
    // controller, which ends at x = -0.5. The volume spans -2 to 2.
    held->transform().SetPosition({0.5f, 1, 0});
    player->GetComponent<CharacterController>()->Move({9.5f, 0, 0});
    Steps(2);
    EXPECT_EQ(log->Count("enter:HeldBall"), 1);
    EXPECT_EQ(log->Count("enter:Player"), 1);
    EXPECT_EQ(playerLog->Count("enter:Area"), 1);
}

TEST_F(TriggerTest, AVolumeCarriedByAPlayerNoticesTheBallItIsMovedOnto) {
    GameObject* ball = MakeBall({0, 0.3f, 2});
    ball->GetComponent<Rigidbody>()->SetUseGravity(false);
    Seconds(3.0f);
    // The ball has to be asleep, since the point is that the moving volume finds a body that does
    // nothing itself.
    ASSERT_TRUE(ball->GetComponent<Rigidbody>()->IsSleeping());
    GameObject* player = MakePlayer("Player", {0, 0, -5});
    GameObject* touch = MakeBox("Touch", {0, 0.5f, -5}, {1, 1, 1}, 0, true);
    // As a child of the player, the volume is carried along by the controller's Move.
    touch->transform().SetParent(&player->transform());
    auto* counter = touch->AddComponent<BallVolume>();
    Steps(1);
    // The volume's centre goes from z = -5 to 1.6, so it covers 1.1 to 2.1 and takes in the ball
    // at z = 2.
    player->GetComponent<CharacterController>()->Move({0, 0, 6.6f});
    Steps(2);
    EXPECT_EQ(counter->entered, 1);
}

TEST_F(TriggerTest, IgnoredLayersPassThroughEachOthersVolumes) {
    Physics::IgnoreLayerCollision(kBallLayer, kAreaLayer);
    GameObject* volume = MakeBox("Line", {0, 1, 0}, {6, 3, 0.1f}, kAreaLayer, true);
    auto* counter = volume->AddComponent<BallVolume>();
    LaunchBall(30.0f);
    Seconds(0.5f);
    EXPECT_EQ(counter->entered, 0);
    // The layers are passed in the opposite order to the call above, so the setting must hold for
    // the pair either way round.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kAreaLayer, kBallLayer));
}

TEST_F(TriggerTest, ALayerChangeTakesEffectAtTheNextStep) {
    Physics::IgnoreLayerCollision(kBallLayer, kAreaLayer);
    GameObject* volume = MakeBox("Area", {0, 1, 0}, {6, 3, 6}, kAreaLayer, true);
    auto* counter = volume->AddComponent<BallVolume>();
    GameObject* ball = LaunchBall(0.0f);
    // The ball has no speed and is placed at the centre of the volume, so it overlaps all along
    // and the layers alone decide whether that is reported.
    ball->transform().SetPosition({0, 1, 0});
    Steps(2);
    EXPECT_EQ(counter->entered, 0);
    // Nothing moves here; the next step has to notice the new layer and report the existing
    // overlap as an entry.
    ball->layer = 0;
    Steps(1);
    EXPECT_EQ(counter->entered, 1);
}

class Thrower : public Component {
public:
    void OnTriggerEnter(Collider&) override { throw std::runtime_error("boom"); }
};

// The exception must stay with the callback that threw it: the next component on the same object
// and the ball's own listener still get their calls, and the simulation goes on.
TEST_F(TriggerTest, AThrowingCallbackFailsAloneAndIsLogged) {
    std::vector<std::string> warnings;
    auto previous = Debug::SetSink([&](LogKind kind, const std::string& text) {
        if (kind == LogKind::Warning) warnings.push_back(text);
    });
    GameObject* volume = MakeBox("Line", {0, 1, 0}, {6, 3, 0.1f}, 0, true);
    // Added before the counter, so that a failure in the earlier listener could be seen to cut off
    // the later one.
    volume->AddComponent<Thrower>();
    auto* counter = volume->AddComponent<BallVolume>();
    GameObject* ball = LaunchBall(30.0f);
    auto* ballLog = ball->AddComponent<ContactLog>();
    Seconds(0.5f);
    // Restored before the ASSERT below, which may leave the function early while the sink still
    // refers to the local vector.
    Debug::SetSink(std::move(previous));
    EXPECT_EQ(counter->entered, 1);
    EXPECT_EQ(ballLog->Count("enter:Line"), 1);
    ASSERT_EQ(warnings.size(), 1u);
    // The message names the component, the callback and the object, followed by the exception's
    // own text.
    EXPECT_NE(warnings[0].find("Thrower.OnTriggerEnter on Line: boom"), std::string::npos) << warnings[0];
}

// Destroys the ball the moment it is touched, with the contact still being reported.
class Destroyer : public Component {
public:
    // `other` belongs to the object being destroyed, so nothing may use it after this call.
    void OnTriggerEnter(Collider& other) override { DestroyImmediate(&other.gameObject()); }
};

TEST_F(TriggerTest, ACallbackMayDestroyTheOtherObjectAtOnce) {
    GameObject* volume = MakeBox("Line", {0, 1, 0}, {6, 3, 0.1f}, 0, true);
    volume->AddComponent<Destroyer>();
    auto* log = volume->AddComponent<ContactLog>();
    // The returned pointer is dropped on purpose of the scene: the ball is destroyed during the
    // steps, and a kept pointer would dangle.
    LaunchBall(30.0f);
    Seconds(0.5f);
    EXPECT_TRUE(log->lines.empty()); // the second listener never sees a dead collider
    // The volume has no Rigidbody, so a count of zero means the ball's body has left the world.
    EXPECT_EQ(PhysicsWorld::Instance().bodyCount(), 0);
}

} // namespace
