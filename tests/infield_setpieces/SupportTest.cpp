// Support: the team sends free players to support spots near the man on the ball; each claims its
// spot, runs there (sprinting when a pass would beat it there), waits facing the ball and is there to
// receive the pass.
#include "SetPieceScene.h"

#include "match/ai/infield/ControlBallMainState.h"
#include "match/ai/infield/GoToHomeMainState.h"
#include "match/ai/infield/ReceiveBallMainState.h"
#include "match/ai/infield/SupportAttackerMainState.h"
#include "match/ai/infield/WaitMainState.h"
#include "match/ai/infield/positioning/PositioningMath.h"
#include "match/entities/Ball.h"
#include "match/entities/SupportSpot.h"
#include "match/entities/Team.h"

namespace setpiecetest {
namespace {

using engine::Vec3;
using engine::Vector3::Distance;
using infield::ControlBallMainState;
using infield::GoToHomeMainState;
using infield::ReceiveBallMainState;
using infield::SteerToSupportSpot;
using infield::SupportAttackerMainState;
using infield::WaitAtSupportSpot;
using infield::WaitMainState;

class SupportScene : public SetPieceScene {
protected:
    // The home side has the ball at the feet of `passer`, at the centre spot.
    void SetUpPossession() {
        // A home player faces +z by default, so a ball at z = 1.4 lies in front of him. It has no
        // CurrentOwner here; possession is expressed through the team's ControllingPlayer alone.
        passer = AddHome({0, 0, 0});
        PlaceBall({0, 0, 1.4f});
        home->ControllingPlayer = passer;
    }

    // Reads the state object from the player's machine whether or not it is the current state, so
    // tests check IsIn first when the fields must be live.
    SupportAttackerMainState& Support(const Player* player) {
        return *Machine(player).GetState<SupportAttackerMainState>();
    }

    // Null until SetUpPossession runs, so a test calls that before using it.
    Player* passer = nullptr;
};

TEST_F(SupportScene, SupporterReachesItsSpotAndReceivesThePassFromThere) {
    SetUpPossession();
    Player* supporter = AddHome({-10, 0, -5});
    // About 10.2 from the supporter's home (2 across, 10 up), inside the wander radius of 15, so
    // the distance rule does not send him home.
    SupportSpot* spot = AddSupportSpot(*home, {-8, 0, 5});
    StartAndWait();

    home->TriggerPlayersToSupportAttacker();
    ASSERT_TRUE(IsIn<SupportAttackerMainState>(supporter)) << StateOf(supporter);
    EXPECT_EQ(Support(supporter).SupportSpot, spot);
    EXPECT_EQ(Support(supporter).ControllingPlayer, passer);
    EXPECT_EQ(spot->Owner, supporter);

    // 300 frames are 5 s. Even at the 4.2 jog the 10.2 run takes about 2.4 s, so running out of
    // frames means he is not getting there.
    ASSERT_GT(FramesUntil([&] { return IsIn<SupportAttackerMainState, WaitAtSupportSpot>(supporter); }, 300), 0)
        << StateOf(supporter);
    EXPECT_LT(Distance(supporter->Position(), spot->Position()), 0.15f);
    Seconds(1.0f);
    EXPECT_TRUE((IsIn<SupportAttackerMainState, WaitAtSupportSpot>(supporter))) << "he stays on his spot";

    // From there he is a pass the man on the ball can play.
    std::optional<Pass> pass;
    ASSERT_TRUE(passer->CanPass(pass, true));
    ASSERT_EQ(pass->Receiver, supporter);
    // The receiver is expected to change state within this call, as no frame is stepped before the
    // checks below.
    passer->MakePass(*pass);
    EXPECT_TRUE(IsIn<ReceiveBallMainState>(supporter)) << StateOf(supporter);
    EXPECT_FALSE(spot->IsPickedOut()) << "the spot is free again once he leaves it";
    ASSERT_GT(FramesUntil([&] { return IsIn<ControlBallMainState>(supporter); }, 300), 0) << StateOf(supporter);
}

// The second player is nearer the first spot (8.9 against 10.2), yet the first one added is
// expected to get it, so the claim does not go by nearness.
TEST_F(SupportScene, TwoSupportersNeverShareASpot) {
    SetUpPossession();
    Player* first = AddHome({-10, 0, -5});
    Player* second = AddHome({-12, 0, -3});
    SupportSpot* spot = AddSupportSpot(*home, {-8, 0, 5});
    StartAndWait();

    home->TriggerPlayersToSupportAttacker();
    EXPECT_TRUE(IsIn<SupportAttackerMainState>(first)) << StateOf(first);
    EXPECT_EQ(spot->Owner, first);
    EXPECT_TRUE(IsIn<WaitMainState>(second)) << "the only spot is taken: " << StateOf(second);

    // Within 15 of both homes (about 11.4 and 9.1), so either man could take it. That makes the
    // second hand-out a real check that the first player keeps his claim.
    SupportSpot* other = AddSupportSpot(*home, {-13, 0, 6});
    home->TriggerPlayersToSupportAttacker();
    EXPECT_EQ(Support(first).SupportSpot, spot) << "a spot he holds still suits him";
    ASSERT_TRUE(IsIn<SupportAttackerMainState>(second)) << StateOf(second);
    EXPECT_EQ(Support(second).SupportSpot, other);
    EXPECT_EQ(other->Owner, second);
    EXPECT_EQ(spot->Owner, first);
}

TEST_F(SupportScene, NewSpotReleasesTheOldOne) {
    SetUpPossession();
    Player* supporter = AddHome({-10, 0, -5});
    SupportSpot* first = AddSupportSpot(*home, {-8, 0, 5});
    SupportSpot* second = AddSupportSpot(*home, {-14, 0, 6});
    StartAndWait();
    // Both instructions arrive with no frame between them, so the second one reaches a player
    // already in the support state. He must drop the old claim, take the new one and redirect his
    // run.
    supporter->OnGoToSupportSpot.Invoke(passer, first);
    supporter->OnGoToSupportSpot.Invoke(passer, second);
    EXPECT_TRUE(IsIn<SupportAttackerMainState>(supporter)) << StateOf(supporter);
    EXPECT_FALSE(first->IsPickedOut());
    EXPECT_EQ(second->Owner, supporter);
    EXPECT_EQ(Machine(supporter).GetState<SupportAttackerMainState>()->GetState<SteerToSupportSpot>()->SteeringTarget,
              second->Position());
}

TEST_F(SupportScene, SpotBeyondTheWanderRadiusSendsTheSupporterHomeOnTheNextTick) {
    SetUpPossession();
    Player* supporter = AddHome({-10, 0, -5});
    SupportSpot* far = AddSupportSpot(*home, {20, 0, 20}); // 39 from his home; the radius is 15
    StartAndWait();
    supporter->OnGoToSupportSpot.Invoke(passer, far);
    // The distance is not checked when the instruction arrives: he accepts the spot, and the next
    // decision tick turns him back.
    ASSERT_TRUE(IsIn<SupportAttackerMainState>(supporter));
    const int frames = FramesUntil([&] { return IsIn<GoToHomeMainState>(supporter); }, 60);
    ASSERT_GT(frames, 0) << StateOf(supporter);
    // One tick of 0.5 s is 30 frames, and one extra frame is allowed for where the tick falls, so
    // at most 31.
    EXPECT_LE(static_cast<float>(frames) * kFrame, kAiTick + kFrame);
    EXPECT_FALSE(far->IsPickedOut());
}

struct LeaveCase {
    // Becomes the suffix of the test's name, so it must be unique and hold nothing but letters,
    // digits or underscores.
    const char* name;
    void (*instruct)(Player& supporter);
    bool (*isInExpectedState)(const Player* supporter);
};

class SupporterLeaves : public SupportScene, public ::testing::WithParamInterface<LeaveCase> {};

// No frame runs between the claim, the instruction and the checks, so the release has to come from
// leaving the state, not from a later tick.
TEST_P(SupporterLeaves, ReleasesTheSpot) {
    SetUpPossession();
    Player* supporter = AddHome({-10, 0, -5});
    SupportSpot* spot = AddSupportSpot(*home, {-8, 0, 5});
    StartAndWait();
    supporter->OnGoToSupportSpot.Invoke(passer, spot);
    ASSERT_EQ(spot->Owner, supporter);

    GetParam().instruct(*supporter);
    EXPECT_TRUE(GetParam().isInExpectedState(supporter)) << StateOf(supporter);
    EXPECT_FALSE(spot->IsPickedOut());
}

// The first two ways send him home and the third makes him wait. For the last, the test asks just
// that he has left support, leaving open which state follows.
INSTANTIATE_TEST_SUITE_P(
    Ways, SupporterLeaves,
    ::testing::Values(
        LeaveCase{"TeamLostControl", [](Player& s) { s.Invoke_OnTeamLostControl(); },
                  [](const Player* s) { return SetPieceScene::IsIn<GoToHomeMainState>(s); }},
        LeaveCase{"NoSupportSpotFound", [](Player& s) { s.OnNoSupportSpotFound.Invoke(); },
                  [](const Player* s) { return SetPieceScene::IsIn<GoToHomeMainState>(s); }},
        LeaveCase{"InstructedToWait", [](Player& s) { s.Invoke_OnInstructedToWait(); },
                  [](const Player* s) { return SetPieceScene::IsIn<WaitMainState>(s); }},
        LeaveCase{"BecameClosestToBall", [](Player& s) { s.Invoke_OnBecameTheClosestPlayerToBall(); },
                  [](const Player* s) { return !SetPieceScene::IsIn<SupportAttackerMainState>(s); }}),
    [](const auto& info) { return std::string(info.param.name); });

struct RunSpeedCase {
    const char* name;
    Vec3 ball;
    Vec3 player;
    Vec3 spot;
    bool sprints;
};

// Needs no passer or possession: the choice of speed depends on the ball, the player and the spot,
// so the plain scene is enough.
class RunSpeed : public SetPieceScene, public ::testing::WithParamInterface<RunSpeedCase> {};

// Short passes here arrive at 15; the ball slows by 3 per second; the player jogs at 4.2.
TEST_P(RunSpeed, SprintsOnlyWhenAPassWouldGetThereFirst) {
    const RunSpeedCase& c = GetParam();
    Player* player = AddHome(c.player);
    Start();
    // Placed after Start, so the ball is where the case wants it when the speed is chosen, with no
    // frames in between to move it.
    PlaceBall(c.ball);
    const float speed = infield::ChooseRunSpeed(*player, c.spot, c.spot);
    EXPECT_FLOAT_EQ(speed, c.sprints ? player->ActualSprintSpeed : player->ActualJogSpeed);
}

// The ball times follow from arriving at 15 while slowing by 3 per second. Over 5 m it must leave
// at the root of 225 + 2 * 3 * 5, about 15.97, and loses 0.97 in 0.32 s. Over 60 m it leaves at
// about 24.2 and needs 3.06 s. A player already on the spot needs no time, so he beats even the
// short pass and jogs.
INSTANTIATE_TEST_SUITE_P(Cases, RunSpeed,
                         ::testing::Values(
                             // The ball needs 0.3 s for 5 m, the player 2.4 s at a jog for 10 m.
                             RunSpeedCase{"BallNearSpotPlayerFar", {0, 0, 5}, {0, 0, -10}, {0, 0, 0}, true},
                             // The ball needs about 3 s for 60 m, the player under half a second.
                             RunSpeedCase{"BallFarPlayerNear", {0, 0, 40}, {0, 0, -21}, {0, 0, -20}, false},
                             RunSpeedCase{"PlayerAlreadyThere", {0, 0, 5}, {0, 0, 0}, {0, 0, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace setpiecetest
