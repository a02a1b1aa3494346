// Marking: the team gives each free threat its nearest free defender, who claims the threat and holds
// a position between him and the goal (or the passing lane), tighter the nearer the ball is to goal.
#include "SetPieceScene.h"

#include "match/ai/infield/GoToHomeMainState.h"
#include "match/ai/infield/PickOutThreatMainState.h"
#include "match/ai/infield/WaitMainState.h"
#include "match/entities/Ball.h"
#include "match/entities/Goal.h"
#include "match/entities/SupportSpot.h"
#include "match/entities/Team.h"

namespace setpiecetest {
namespace {

using engine::Vec3;
using engine::Vector3::Distance;
using infield::GoToHomeMainState;
using infield::PickOutThreatMainState;
using infield::SteerToThreat;
using infield::WaitAtThreatPosition;
using infield::WaitMainState;

constexpr float kRadii = 0.8f; // two players of radius 0.4
constexpr float kThreatTrack = 1.0f;

struct MarkingCase {
    const char* name;
    Vec3 ball;
    Vec3 threat;
    Vec3 expected;
};

class MarkingPosition : public SetPieceScene, public ::testing::WithParamInterface<MarkingCase> {};

// The home side defends z = -45.
TEST_P(MarkingPosition, StandsInThePathToGoalOrInThePassingLane) {
    const MarkingCase& c = GetParam();
    Player* marker = AddHome({10, 0, 0});
    Player* threat = AddAway(c.threat);
    Start();
    const Vec3 at = PickOutThreatMainState::MarkingPosition(*marker, *threat, c.ball);
    EXPECT_NEAR(at.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(at.z, c.expected.z, 1e-3f);
    EXPECT_FLOAT_EQ(at.y, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MarkingPosition,
    ::testing::Values(
        // Threat between ball and goal, ball on the goal line: the full gap, towards the goal.
        MarkingCase{"GoalSideBallOnGoalLine", {3, 0.11f, -45}, {0, 0, -35}, {0, 0, -35 - kThreatTrack - kRadii}},
        // Ball 90 in front of the goal: only the two radii.
        MarkingCase{"GoalSideBallAtFarEnd", {0, 0.11f, 45}, {0, 0, 0}, {0, 0, -kRadii}},
        // Halfway: half the threat-track distance.
        MarkingCase{"GoalSideBallHalfway", {0, 0.11f, 0}, {0, 0, -20}, {0, 0, -20 - 0.5f * kThreatTrack - kRadii}},
        // Threat behind the ball (up the pitch from it): into the lane from the ball, towards the ball.
        MarkingCase{"BallSide", {0, 0.11f, 0}, {8, 0, 6}, {8 - 0.8f * (0.5f + kRadii), 0, 6 - 0.6f * (0.5f + kRadii)}}),
    [](const auto& info) { return std::string(info.param.name); });

class MarkingScene : public SetPieceScene {
protected:
    // The away side attacks down the pitch with the ball at (0, 0, 10); its carrier is no threat.
    void SetUpAttack() {
        carrier = AddAway({0, 0, 11.4f});
        PlaceBall({0, 0, 10});
        away->ControllingPlayer = carrier;
    }

    Player* carrier = nullptr;
};

TEST_F(MarkingScene, NearestFreeDefenderMarksTheThreatAndHoldsBetweenHimAndGoal) {
    SetUpAttack();
    Player* threat = AddAway({5, 0, -10});
    Player* near = AddHome({8, 0, -14});
    Player* far = AddHome({-6, 0, -16}, HomeAt(Vec3{-2, 0, -14}));
    StartAndWait();

    home->TriggerPlayersToPickOutThreats();
    EXPECT_TRUE(IsIn<PickOutThreatMainState>(near)) << StateOf(near);
    EXPECT_TRUE(IsIn<WaitMainState>(far)) << StateOf(far);
    EXPECT_EQ(threat->SupportSpot()->Owner, near);
    EXPECT_FALSE(carrier->IsPickedOut()) << "the ball carrier is nobody's to mark";

    const int arrived = FramesUntil([&] { return IsIn<PickOutThreatMainState, WaitAtThreatPosition>(near); }, 300);
    ASSERT_GT(arrived, 0) << StateOf(near);
    const Vec3 expected = PickOutThreatMainState::MarkingPosition(*near, *threat, ball->Position());
    EXPECT_LT(Distance(near->Position(), expected), 0.15f);
    // On the line from the threat to the home goal, goal-side of him.
    const Vec3 toGoal = engine::Vector3::Normalized(homeGoal->Position() - threat->Position());
    const Vec3 toMarker = near->Position() - threat->Position();
    EXPECT_GT(engine::Vector3::Dot(toMarker, toGoal), 0.0f);
    EXPECT_LT(engine::Vector3::Magnitude(toMarker - toGoal * engine::Vector3::Dot(toMarker, toGoal)), 0.15f);

    Seconds(2.0f);
    EXPECT_TRUE((IsIn<PickOutThreatMainState, WaitAtThreatPosition>(near))) << "he holds his place: " << StateOf(near);
    EXPECT_LT(Distance(near->Position(), expected), 0.15f);
}

TEST_F(MarkingScene, EachThreatGetsItsOwnMarkerAndNoMarkerIsGivenTwo) {
    SetUpAttack();
    Player* left = AddAway({-8, 0, -12});
    Player* right = AddAway({8, 0, -12});
    Player* a = AddHome({-7, 0, -15});
    Player* b = AddHome({7, 0, -15});
    StartAndWait();

    home->TriggerPlayersToPickOutThreats();
    EXPECT_EQ(left->SupportSpot()->Owner, a);
    EXPECT_EQ(right->SupportSpot()->Owner, b);
    EXPECT_EQ(Machine(a).GetState<PickOutThreatMainState>()->Threat, left);
    EXPECT_EQ(Machine(b).GetState<PickOutThreatMainState>()->Threat, right);

    // A second hand-out changes nothing: both threats are taken.
    home->TriggerPlayersToPickOutThreats();
    EXPECT_EQ(Machine(a).GetState<PickOutThreatMainState>()->Threat, left);
    EXPECT_EQ(Machine(b).GetState<PickOutThreatMainState>()->Threat, right);
}

TEST_F(MarkingScene, MarkerFollowsAThreatWhoMovesAway) {
    SetUpAttack();
    Player* threat = AddAway({5, 0, -10});
    Player* marker = AddHome({6, 0, -13});
    StartAndWait();
    marker->OnTrackThreat.Invoke(threat);
    ASSERT_GT(FramesUntil([&] { return IsIn<PickOutThreatMainState, WaitAtThreatPosition>(marker); }, 300), 0);

    threat->SetPosition({1, 0, -8});
    ASSERT_GT(FramesUntil([&] { return IsIn<PickOutThreatMainState, SteerToThreat>(marker); }, 60), 0);
    ASSERT_GT(FramesUntil([&] { return IsIn<PickOutThreatMainState, WaitAtThreatPosition>(marker); }, 300), 0);
    EXPECT_LT(Distance(marker->Position(), PickOutThreatMainState::MarkingPosition(*marker, *threat, ball->Position())),
              0.15f);
}

struct LeaveCase {
    const char* name;
    void (*instruct)(Player& marker);
    bool (*isInExpectedState)(const Player* marker);
};

class MarkerLeaves : public MarkingScene, public ::testing::WithParamInterface<LeaveCase> {};

// However the marking ends, the threat is free to be marked again.
TEST_P(MarkerLeaves, ReleasesTheThreat) {
    SetUpAttack();
    Player* threat = AddAway({5, 0, -10});
    Player* marker = AddHome({6, 0, -13});
    StartAndWait();
    marker->OnTrackThreat.Invoke(threat);
    ASSERT_TRUE(threat->IsPickedOut());

    GetParam().instruct(*marker);
    Frames(1);
    EXPECT_TRUE(GetParam().isInExpectedState(marker)) << StateOf(marker);
    EXPECT_FALSE(threat->IsPickedOut());
    EXPECT_EQ(threat->SupportSpot()->Owner, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, MarkerLeaves,
    ::testing::Values(
        LeaveCase{"TeamGainedPossession", [](Player& m) { m.Invoke_OnTeamGainedPossession(); },
                  [](const Player* m) { return SetPieceScene::IsIn<GoToHomeMainState>(m); }},
        LeaveCase{"InstructedToWait", [](Player& m) { m.Invoke_OnInstructedToWait(); },
                  [](const Player* m) { return SetPieceScene::IsIn<WaitMainState>(m); }},
        // Dragged beyond his wander radius (15 from home): home on the next decision tick.
        LeaveCase{"OutOfWanderRadius",
                  [](Player& m) {
                      m.SetPosition({6, 0, 10});
                      SetPieceScene::Seconds(kAiTick);
                  },
                  [](const Player* m) { return SetPieceScene::IsIn<GoToHomeMainState>(m); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace setpiecetest
