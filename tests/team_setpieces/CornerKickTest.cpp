// Corners at team level: ball, taker and the two groups of attackers, the defending side in its box,
// the waits and instructions, the camera, and the way back to open play after the ball's flight.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "SetPieceScene.h"
#include "common/ActionUtility.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "match/ai/infield/ControlBallMainState.h"
#include "match/ai/infield/GoToHomeMainState.h"
#include "match/ai/team/AttackMainState.h"
#include "match/ai/team/CornerKickMainState.h"
#include "match/ai/team/DefendMainState.h"
#include "match/ai/team/SetPieceSupport.h"
#include "match/ai/team/cornerkick/DefendCornerKick.h"
#include "match/ai/team/cornerkick/PrepareForCornerKick.h"
#include "match/ai/team/cornerkick/TakeCornerKick.h"
#include "match/entities/Ball.h"
#include "match/management/CameraController.h"
#include "scenes/RegionMesh.h"

namespace setpiecetest {
namespace {

using engine::Vec3;
using team::CornerKickMainState;
using team::DefendCornerKick;
using team::PrepareForCornerKick;
using team::TakeCornerKick;

// The tolerance is inclusive and height counts, so callers that only care about the ground
// position pass both points through Flat first.
bool Near(const Vec3& a, const Vec3& b, float tolerance = 1e-3f) { return engine::Vector3::Distance(a, b) <= tolerance; }

Vec3 Flat(const Vec3& v) { return {v.x, 0, v.z}; }

// Both directions are flattened before the angle is taken, so a ball lying higher or lower than
// the player's origin cannot make him look turned away.
bool Faces(const Player& player, const Vec3& point) {
    const Vec3 to = Flat(point) - Flat(player.transform().position());
    return engine::Vector3::Angle(Flat(player.transform().forward()), to) < 0.5f;
}

// Players are placed exactly on mesh vertices of a region, so the check looks for a vertex within
// Near's tolerance and not merely for a point inside the area. Only the ground position is
// compared.
bool OnAVertexOf(const engine::GameObject* region, const Vec3& point) {
    for (const Vec3& v : region->GetComponent<RegionMesh>()->WorldVertices())
        if (Near(Flat(v), Flat(point))) return true;
    return false;
}

// The helpers follow the order of a corner: CornerAt orders it, UntilTakerIsTold steps until the
// kick may be taken, and Cross stands in for the kick itself.
class CornerKickTest : public SetPieceTest {
protected:
    // Play stops with the ball over `defending`'s goal line at `local` (its own frame) after a touch by
    // one of its players, and the corner is ordered.
    void CornerAt(Team& defending, const Vec3& local) {
        StopPlay();
        LastTouch(At(defending, 2));
        // In its own frame a side's goal line is at z = -kHalfLength, so callers pass -kHalfLength
        // - 1 to put the ball one unit behind it.
        const Vec3 where = InFrame(defending, local);
        PutBall(where);
        MessageCornerKick(defending, where);
    }
    Player* UntilTakerIsTold(Team& taking) {
        StepUntil([&] { return TeamIn<CornerKickMainState, TakeCornerKick>(taking); }, 1.0f);
        // The extra parentheses keep the macro from splitting its argument at the comma between
        // the template arguments.
        EXPECT_TRUE((TeamIn<CornerKickMainState, TakeCornerKick>(taking)));
        Player* taker = taking.ControllingPlayer;
        // The listener has to be attached between entering the TakeCornerKick state and the
        // instruction, because an event raised earlier would not be counted and the wait below
        // would run out.
        Listener<> told(taker->OnInstructedToTakeCornerKick);
        StepUntil([&] { return told.count > 0; }, 2.0f);
        EXPECT_EQ(told.count, 1);
        return taker;
    }
    // The test crosses for the taker: he reports the kick, then heads home.
    static void Cross(Player& taker, float ballTime, const Vec3& target) {
        // The report carries the flight time, the target and a null player. The team reacts to
        // this event alone, so the ball does not really have to fly.
        ActionUtility::Invoke_Action(ballTime, std::optional<Vec3>(target), static_cast<Player*>(nullptr),
                                     taker.OnTakeCornerKick);
        taker.InFieldPlayerFSM()->ChangeState<infield::GoToHomeMainState>();
    }
};

struct TakerCase {
    const char* name;
    // Zero means the home side takes the corner, any other value the away side.
    int takingSide;
    float localX; // where the ball went out across the defending goal, in the taking side's frame
    bool left;
    // Expected index of the taker in the taking side's Players.
    int taker;
};

class CornerTaker : public CornerKickTest, public ::testing::WithParamInterface<TakerCase> {};

TEST_P(CornerTaker, TheBallGoesOnTheCornerOfItsSideAndTheTakerOneStepBehindIt) {
    const TakerCase& c = GetParam();
    StartPlay();
    Team& taking = c.takingSide == 0 ? *home : *away;
    Team& defending = Other(taking);
    // The goal line the ball crossed lies at the far end of the taking side's frame.
    StopPlay();
    LastTouch(At(defending, 2));
    // Seen from the taking side the same line is at +kHalfLength, so one unit beyond it is
    // kHalfLength + 1. In the cases below a negative localX means the left corner and a positive
    // one the right: -10 and -25 both go left, 6 and 20 both go right.
    const Vec3 where = InFrame(taking, {c.localX, 0, kHalfLength + 1.0f});
    PutBall(where);
    MessageCornerKick(defending, where);

    ASSERT_TRUE(taking.HasCornerKick);
    const auto* prepare = SubState<CornerKickMainState, PrepareForCornerKick>(taking);
    EXPECT_EQ(prepare->IsBallOnLeftSide(), c.left);
    const Vec3 spot = (c.left ? taking.LeftSideCornerKickSpot() : taking.RightSideCornerKickSpot())->position();
    EXPECT_TRUE(Near(ball->Position(), spot));

    Player* taker = At(taking, c.taker);
    const Vec3 right = taking.transform().right();
    // The taker looks across the pitch from his corner. With right at (1, 0, 0), the left taker
    // faces +x and stands at spot.x - 1, and the right taker faces -x and stands at spot.x + 1.
    const Vec3 facing = c.left ? right : -right;
    EXPECT_TRUE(Near(taker->Position(), Flat(spot - facing)));
    // The home position must move along with the player; moving only one of the two fails here.
    EXPECT_TRUE(Near(taking.Players[c.taker]->CurrentHomePosition->position(), Flat(spot - facing)));
    EXPECT_TRUE(Near(taker->transform().forward(), facing));
    EXPECT_EQ(taking.ControllingPlayer, taker);
    EXPECT_EQ(prepare->Taker(), taking.Players[c.taker].get());
}

INSTANTIATE_TEST_SUITE_P(Sides, CornerTaker,
                         ::testing::Values(TakerCase{"HomeLeft", 0, -10.0f, true, Takers::LeftCorner},
                                           TakerCase{"HomeRight", 0, 20.0f, false, Takers::RightCorner},
                                           TakerCase{"AwayLeft", 1, -25.0f, true, Takers::LeftCorner},
                                           TakerCase{"AwayRight", 1, 6.0f, false, Takers::RightCorner}),
                         [](const ::testing::TestParamInfo<TakerCase>& info) { return std::string(info.param.name); });

TEST_F(CornerKickTest, AttackersWhoJoinCornersGoIntoTheBoxTheOthersStayBackAllFacingTheBall) {
    StartPlay();
    CornerAt(*away, {-12, 0, -kHalfLength - 1});
    const Player* taker = home->ControllingPlayer;
    const PitchRegions& regions = home->PitchRegions();
    int inBox = 0;
    // Index 0 is left out, as it belongs to neither of the two groups checked here.
    for (int k = 1; k < kEleven; ++k) {
        Player* player = At(*home, k);
        // The taker stands behind the ball at the corner, so neither region applies to him.
        if (player == taker) continue;
        SCOPED_TRACE(player->name());
        const engine::GameObject* region =
            JoinsCornerKicks(k) ? regions.CornerKickSupportRegion : regions.CornerKickDefendRegion;
        EXPECT_TRUE(OnAVertexOf(region, player->Position()));
        EXPECT_TRUE(Near(home->Players[k]->CurrentHomePosition->position(), player->Position()));
        EXPECT_TRUE(Faces(*player, ball->Position()));
        if (JoinsCornerKicks(k)) ++inBox;
    }
    // Guards the loop itself: if JoinsCornerKicks were false for everyone checked, the box branch
    // would never have been tried and the test would still pass.
    EXPECT_GT(inBox, 0);
}

TEST_F(CornerKickTest, TheDefendingSideFillsItsBoxAndIsToldToDefendAMomentLater) {
    StartPlay();
    CornerAt(*away, {10, 0, -kHalfLength - 1});
    PlayerListeners toldToDefend(*away, &Player::OnInstructedToDefendCornerKick);
    // Nobody is placed before the defending side's short wait is over.
    Frames(5);
    ASSERT_TRUE((TeamIn<CornerKickMainState, PrepareForCornerKick>(*away)));
    // Together with the five frames before, this pins the wait down: still preparing after frame
    // 5, defending by frame 7.
    Frames(2);
    ASSERT_TRUE((TeamIn<CornerKickMainState, DefendCornerKick>(*away)));
    // The defenders share the region of the attacking side, so it is taken from home's regions and
    // not from away's own.
    const engine::GameObject* attackersBox = home->PitchRegions().CornerKickSupportRegion;
    for (int k = 0; k < kEleven; ++k) {
        Player* player = At(*away, k);
        SCOPED_TRACE(player->name());
        EXPECT_FALSE(player->IsTeamInControl);
        // Index 0 stays at his home position while the other ten are spread over the box.
        if (k == 0) EXPECT_TRUE(Near(player->Position(), Flat(away->Players[0]->CurrentHomePosition->position())));
        else EXPECT_TRUE(OnAVertexOf(attackersBox, player->Position()));
    }
    // Placement and instruction are separate steps: nobody has been told yet when all are in
    // place, and everyone has been told once within seven more frames.
    EXPECT_EQ(toldToDefend.Total(), 0);
    Frames(7);
    for (int k = 0; k < kEleven; ++k) EXPECT_EQ(toldToDefend[k], 1) << At(*away, k)->name();
    Frames(30);
    EXPECT_EQ(toldToDefend.Total(), kEleven) << "the instruction is given once";
}

TEST_F(CornerKickTest, TeamMatesAreSentForwardAndOnlyTheFirstCornerMakesTheTakerWait) {
    StartPlay();
    for (int corner = 0; corner < 2; ++corner) {
        SCOPED_TRACE(corner == 0 ? "first" : "second");
        CornerAt(*away, {-12, 0, -kHalfLength - 1});
        Player* taker = home->ControllingPlayer;
        // Both listeners live for one pass of the loop, so the second corner is counted from zero
        // again.
        PlayerListeners support(*home, &Player::OnInstructedToSupportCornerKick);
        Listener<> told(taker->OnInstructedToTakeCornerKick);
        // The taking side waits 0.2 s for its line-up.
        Frames(11);
        EXPECT_TRUE((TeamIn<CornerKickMainState, PrepareForCornerKick>(*home)));
        StepUntil([&] { return TeamIn<CornerKickMainState, TakeCornerKick>(*home); }, 1.0f);
        for (int k = 0; k < kEleven; ++k)
            EXPECT_EQ(support[k], At(*home, k) == taker ? 0 : 1) << At(*home, k)->name();
        const int frames = StepUntil([&] { return told.count > 0; }, 2.0f);
        ASSERT_EQ(told.count, 1);
        // The time is measured from entering TakeCornerKick, not from the order of the corner. The
        // first taker waits FirstCornerKickWait, give or take two frames; the second is told
        // within one frame.
        if (corner == 0) EXPECT_NEAR(frames * kFrame, TakeCornerKick::FirstCornerKickWait, 2 * kFrame);
        else EXPECT_LE(frames, 1);
        // Finishing the first corner brings home back to open play, so the second one is ordered
        // in the same scene, which is what lets it count as a later corner.
        Cross(*taker, 0.5f, InFrame(*home, {0, 0, 38}));
        StepUntil([&] { return TeamIn<team::DefendMainState>(*home); }, 1.0f);
        ASSERT_TRUE(TeamIn<team::DefendMainState>(*home));
    }
}

TEST_F(CornerKickTest, AfterTheCrossTheNearestDefenderGoesForItAndBothSidesDefendOnceTheBallIsDown) {
    StartPlay();
    CornerAt(*away, {12, 0, -kHalfLength - 1});
    Player* taker = UntilTakerIsTold(*home);
    Listener<> reported(home->OnTakeCornerKick);
    const Vec3 target = InFrame(*home, {2, 0, 39});
    // Put one defender right on the target: he is the one sent.
    Player* nearest = At(*away, 4);
    // This has to come after the line-up, which would otherwise move him back onto a vertex of the
    // box. At 0.2 units from the target he is the closest.
    nearest->SetPosition(target + Vec3{0.2f, 0, 0});
    Listener<> sent(nearest->OnBecameTheClosestPlayerToBall);

    const float flight = 1.5f;
    Cross(*taker, flight, target);
    // No frame is stepped after the cross, so the nearest defender must be sent while the report
    // is being handled.
    EXPECT_EQ(sent.count, 1);
    const int frames = StepUntil([&] { return reported.count > 0; }, 3.0f);
    ASSERT_EQ(reported.count, 1);
    // With a flight of 1.5 s, the team's own report may come one frame early at most, and no later
    // than 1.5 s plus FlightTimeMargin and two frames.
    EXPECT_GE(frames * kFrame, flight - kFrame);
    EXPECT_LE(frames * kFrame, flight + TakeCornerKick::FlightTimeMargin + 2 * kFrame);
    EXPECT_TRUE(TeamIn<team::DefendMainState>(*home)) << "the taking side waits in defence for the ball";
    EXPECT_TRUE(TeamIn<team::DefendMainState>(*away));
}

TEST_F(CornerKickTest, ASideWithTheBallAtItsFeetWhenTheFlightIsOverAttacks) {
    for (const int winner : {0, 1}) {
        SCOPED_TRACE(winner == 0 ? "taking side" : "defending side");
        // The framework has already run SetUp once, so each pass closes the current scene and
        // builds a new one. The last scene is left for the framework's own TearDown.
        TearDown();
        SetUp();
        StartPlay();
        CornerAt(*away, {-12, 0, -kHalfLength - 1});
        Player* taker = UntilTakerIsTold(*home);
        Cross(*taker, 0.5f, InFrame(*home, {0, 0, 38}));
        Team& controlling = winner == 0 ? *home : *away;
        Player* controller = At(controlling, 5);
        // The player takes control while the 0.5 s flight is still running, so the side already
        // has the ball when the corner ends and the next state is chosen.
        controller->InFieldPlayerFSM()->ChangeState<infield::ControlBallMainState>();
        // Only the taking side is waited for, so the defending side must have left its corner
        // state by the same frame.
        StepUntil([&] { return !TeamIn<CornerKickMainState>(*home); }, 2.0f);
        EXPECT_TRUE(TeamIn<team::AttackMainState>(controlling));
        EXPECT_TRUE(TeamIn<team::DefendMainState>(Other(controlling)));
    }
}

TEST_F(CornerKickTest, AFlightTimeThatIsNoUsableNumberStillEndsTheCorner) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Each value would break a plain countdown differently: comparisons with NaN are false,
    // infinity is never reached, -1 is already over, and 1e9 s would hold the teams in the corner
    // practically for ever.
    for (const float flight : {nan, inf, -1.0f, 1e9f}) {
        SCOPED_TRACE(flight);
        TearDown();
        SetUp();
        StartPlay();
        CornerAt(*away, {-12, 0, -kHalfLength - 1});
        Player* taker = UntilTakerIsTold(*home);
        Listener<> reported(home->OnTakeCornerKick);
        Cross(*taker, flight, InFrame(*home, {0, 0, 38}));
        // The limit is one second above MaxFlightWait, so a flight time that is waited for without
        // a cap fails here instead of hanging the test.
        StepUntil([&] { return reported.count > 0; }, team::MaxFlightWait + 1.0f);
        EXPECT_EQ(reported.count, 1);
        EXPECT_TRUE(TeamIn<team::DefendMainState>(*away));
    }
}

TEST_F(CornerKickTest, TheCameraFramesTheBoxDuringTheCornerAndFollowsTheBallAfterwards) {
    StartPlay();
    CornerAt(*away, {-12, 0, -kHalfLength - 1});
    engine::Transform* box = &home->PitchRegions().CornerKickSupportRegion->transform();
    EXPECT_EQ(camera->Target(), box);
    // The camera must already be at the position it computes for the box, not still on its way
    // there.
    EXPECT_TRUE(Near(camera->Position(), camera->CalculateNextPosition(box->position())));
    Player* taker = UntilTakerIsTold(*home);
    Cross(*taker, 0.2f, InFrame(*home, {0, 0, 38}));
    StepUntil([&] { return !TeamIn<CornerKickMainState>(*home); }, 1.0f);
    // The target is compared by address, so it has to be the ball's own transform and not just a
    // point near the ball.
    EXPECT_EQ(camera->Target(), &ball->transform());
}

} // namespace
} // namespace setpiecetest
