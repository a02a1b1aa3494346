/*
 * Sends a ball, and a look-alike without the Ball component, across the edges of a small pitch and
 * checks which events fire, how often and with what position. The fixture wires the net, goal-line
 * and touch-line volumes to one Heard object; the tests launch a body, step a fixed number of
 * frames and read Heard back. Gravity is off for the launched bodies, so the place of a crossing
 * can be worked out by hand. Crossing the goal line stops the ball, while the net and the touch
 * line let it run on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BallTestScene.h"
#include "match/entities/CornerGoalKickTrigger.h"
#include "match/entities/CornerGoalKickTriggers.h"
#include "match/entities/Team.h"
#include "match/entities/ThrowInTrigger.h"

namespace ballpitch {
namespace {

using engine::Vec3;

constexpr float kTouchLine = 30.0f;

void MakeVolume(engine::GameObject& object, const Vec3& size) {
    auto* box = object.AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize(size);
}

template <typename Trigger>
Trigger* BuildVolume(const std::string& name, const Vec3& centre, const Vec3& size, engine::Transform* parent = nullptr) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform().SetPosition(centre);
    // The box goes on first, so it is already on the object when the trigger component arrives.
    MakeVolume(*object, size);
    return object->AddComponent<Trigger>();
}

// What the boundary of the test pitch reported.
struct Heard {
    int goals = 0;
    int goalLineVolume = 0;
    int throwInVolume = 0;
    std::vector<std::pair<Team*, Vec3>> goalLine;
    std::vector<Vec3> throwIns;
    // Starts at a value no test expects, so the check for a zero velocity fails if the callback
    // did not run with a ball set.
    Vec3 ballVelocityWhenGoalLineHeard{-1, -1, -1};
    Ball* ball = nullptr;

    void Goal() { ++goals; }
    void GoalLineVolume() { ++goalLineVolume; }
    void ThrowInVolume() { ++throwInVolume; }
    void GoalLine(Team* team, Vec3 position) {
        goalLine.emplace_back(team, position);
        if (ball) ballVelocityWhenGoalLineHeard = ball->Velocity();
    }
    void ThrowIn(Vec3 position) { throwIns.push_back(position); }
    // Meant for comparing with zero: a ball entering the right goal-line volume adds two, one from
    // the volume's own event and one from the group's.
    int Total() const {
        return goals + goalLineVolume + throwInVolume + static_cast<int>(goalLine.size() + throwIns.size());
    }
};

// The home goal at z = -45 with its net volume, the away side's goal line at z = +45 split into its
// three volumes, and a touch-line volume beyond x = +30.
class BoundaryTriggerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        goal = BuildGoal(-kGoalLine, 0.0f, [](engine::GameObject& net) { MakeVolume(net, {7.32f, 2.44f, 2.0f}); });

        owner = MakeDormant("AwayTeam")->AddComponent<Team>();
        engine::GameObject* line = MakeDormant("GoalLine");
        engine::Transform* root = &line->transform();
        // The side volumes span z = 45 to 47 and the central one 45 to 48, so all three begin
        // exactly on the line. Across, they meet at the posts: -16.83 + 13.17 = -3.66 on the left
        // and 16.83 - 13.17 = 3.66 on the right.
        const float z = kGoalLine + 1.0f;
        auto* left = BuildVolume<CornerGoalKickTrigger>("Left", {-16.83f, 0, z}, {26.34f, 10, 2}, root);
        central = BuildVolume<CornerGoalKickTrigger>("Central", {0, 0, z + 0.5f}, {7.32f, 10, 3}, root);
        right = BuildVolume<CornerGoalKickTrigger>("Right", {16.83f, 0, z}, {26.34f, 10, 2}, root);
        group = line->AddComponent<CornerGoalKickTriggers>();
        // The central volume comes first here, unlike the left-to-right order in which they are
        // built.
        group->SetTriggers(central, left, right);
        group->SetOwner(owner);
        line->SetActive(true);

        throwIn = BuildVolume<ThrowInTrigger>("TouchLine", {kTouchLine + 1.0f, 0, 0}, {2, 10, 100});

        goal.goal->OnCollideWithBall.Add<&Heard::Goal>(&heard);
        // The qualified name picks the event declared in the base class, which carries no
        // arguments. On the touch-line trigger the plain name means a different event, one that
        // carries the position.
        right->BTrigger::OnCollidedWithBall.Add<&Heard::GoalLineVolume>(&heard);
        group->OnCollidedWithBall.Add<&Heard::GoalLine>(&heard);
        throwIn->BTrigger::OnCollidedWithBall.Add<&Heard::ThrowInVolume>(&heard);
        throwIn->OnCollidedWithBall.Add<&Heard::ThrowIn>(&heard);
    }

    // A ball flying level (no gravity, so paths are straight lines).
    Ball* LaunchBall(const Vec3& from, const Vec3& velocity) {
        Ball* ball = BuildBall(from);
        ball->Rigidbody->SetUseGravity(false);
        ball->Rigidbody->SetVelocity(velocity);
        // Lets Heard::GoalLine sample the velocity at the very moment of the report, not after the
        // frame has ended.
        heard.ball = ball;
        return ball;
    }

    GoalParts goal;
    Team* owner = nullptr;
    CornerGoalKickTrigger* central = nullptr;
    CornerGoalKickTrigger* right = nullptr;
    CornerGoalKickTriggers* group = nullptr;
    ThrowInTrigger* throwIn = nullptr;
    Heard heard;
};

struct Crossing {
    const char* what;
    Vec3 from;
    Vec3 velocity;
    Vec3 beyond; // a point the mover is well past once it has crossed
};

const Crossing kCrossings[] = {
    {"into the net", {0, 1, -40}, {0, 0, -20}, {0, 1, -50}},
    {"over the goal line wide of the mouth", {10, 1, 40}, {0, 0, 20}, {10, 1, 50}},
    {"over the goal line behind the goal", {0, 1, 40}, {0, 0, 20}, {0, 1, 50}},
    {"over the touch line", {25, 1, 0}, {20, 0, 0}, {35, 1, 0}},
};

TEST_F(BoundaryTriggerTest, AnythingButTheBallCrossesEveryVolumeUnheardAndUnstopped) {
    for (const Crossing& c : kCrossings) {
        engine::GameObject* object = engine::GameObject::Create(std::string("Boot ") + c.what);
        object->transform().SetPosition(c.from);
        auto* body = object->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        object->AddComponent<engine::SphereCollider>()->SetRadius(kBallRadius);
        body->SetVelocity(c.velocity);
        // 45 frames are 0.75 s, so at 20 m/s a body covers 15 m: from z = -40 it ends near -55,
        // well past the -50 given as beyond.
        StepFrames(45);
        EXPECT_EQ(heard.Total(), 0) << c.what;
        EXPECT_NEAR(engine::Vector3::Magnitude(body->velocity()), engine::Vector3::Magnitude(c.velocity), 1e-3f)
            << c.what;
        // The dot product tests "past the point" for every direction of travel: into the net it is
        // (-55 + 50) * -20 = 100, positive because the body went further the way it was moving.
        EXPECT_GT(engine::Vector3::Dot(object->transform().position() - c.beyond, c.velocity), 0.0f) << c.what;
        engine::Destroy(object);
        // One more frame lets the destruction go through before the next body is launched.
        engine::Runtime::Step(kFrame);
    }
}

TEST_F(BoundaryTriggerTest, ABallOverTheGoalLineIsStoppedDeadAndTheLineReportsItsTeamAndWhere) {
    Ball* ball = LaunchBall({10, 1, 40}, {0, 0, 20});
    StepFrames(45);
    ASSERT_EQ(heard.goalLine.size(), 1u);
    EXPECT_EQ(heard.goalLineVolume, 1);
    EXPECT_EQ(heard.goalLine[0].first, owner);
    const Vec3 entry = heard.goalLine[0].second;
    EXPECT_NEAR(entry.x, 10.0f, 1e-3f);
    EXPECT_NEAR(entry.y, 1.0f, 1e-3f);
    // The ball's surface touches the volume when its centre is at 45 - 0.11 = 44.89. It moves
    // about 0.33 m a frame, so the first frame that finds it inside has the centre at about 45.22
    // at most, within the upper bound.
    EXPECT_GE(entry.z, kGoalLine - kBallRadius);
    EXPECT_LE(entry.z, kGoalLine + 0.5f);
    EXPECT_EQ(heard.ballVelocityWhenGoalLineHeard, Vec3(0, 0, 0)) << "stopped before the line is reported";
    EXPECT_EQ(ball->Velocity(), Vec3(0, 0, 0));
    EXPECT_NEAR(ball->Position().z, entry.z, 1e-4f) << "and it stays where it crossed";
    EXPECT_EQ(heard.goals + heard.throwIns.size(), 0u);
}

TEST_F(BoundaryTriggerTest, EachGoalLineVolumeReportsThroughTheGroup) {
    LaunchBall({0, 1, 40}, {0, 0, 20});
    StepFrames(45);
    ASSERT_EQ(heard.goalLine.size(), 1u);
    EXPECT_EQ(heard.goalLine[0].first, owner);
    EXPECT_EQ(heard.goalLineVolume, 0) << "the central volume, not the right one, was entered";
    EXPECT_NEAR(heard.goalLine[0].second.x, 0.0f, 1e-3f);
}

TEST_F(BoundaryTriggerTest, ABallOverTheTouchLineRunsOnAndTheTriggerReportsWhereItWentOut) {
    // The start at z = 3 is off the volume's centre, so a report of the volume's own position
    // would fail the check on entry.z.
    Ball* ball = LaunchBall({25, 1, 3}, {20, 0, 0});
    StepFrames(45);
    ASSERT_EQ(heard.throwIns.size(), 1u);
    EXPECT_EQ(heard.throwInVolume, 1);
    const Vec3 entry = heard.throwIns[0];
    EXPECT_GE(entry.x, kTouchLine - kBallRadius);
    EXPECT_LE(entry.x, kTouchLine + 0.5f);
    EXPECT_NEAR(entry.z, 3.0f, 1e-3f);
    EXPECT_GT(ball->Position().x, kTouchLine + 5.0f);
    // The damping multiplies the speed by 0.998 once a frame, leaving about 18.3 of the 20 m/s
    // after 45 frames.
    EXPECT_NEAR(ball->Velocity().x, 20.0f * std::pow(0.998f, 45), 1e-2f) << "only the loose-ball damping";
    EXPECT_TRUE(heard.goalLine.empty());
}

TEST_F(BoundaryTriggerTest, ABallInTheNetRaisesTheGoalOnceWhileItStaysInside) {
    // The net volume reaches from z = -45.2 to -47.2. At 4 m/s less damping, 40 frames bring the
    // ball to about -46.6, inside it.
    Ball* ball = LaunchBall({0, 1, -44}, {0, 0, -4});
    StepFrames(40);
    ASSERT_EQ(heard.goals, 1);
    ASSERT_LT(ball->Position().z, -kGoalLine - 0.5f) << "the ball is still inside the net volume";
    ASSERT_GT(ball->Position().z, -kGoalLine - 2.2f);
    EXPECT_EQ(goal.trigger->Goal, goal.goal);
    EXPECT_LT(ball->Velocity().z, -3.0f) << "a goal does not stop the ball";
    // By the end of these frames the ball is near z = -48.9, so the count also covers its way out
    // through the back.
    StepFrames(40);
    EXPECT_EQ(heard.goals, 1);
}

} // namespace
} // namespace ballpitch
