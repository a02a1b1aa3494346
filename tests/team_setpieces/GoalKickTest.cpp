// Goal kicks at team level: the spot and the keeper, both line-ups and their waits, sending the keeper
// and the way back to open play once he has kicked.
#include <gtest/gtest.h>

#include "SetPieceScene.h"
#include "common/ActionUtility.h"
#include "engine/scene/Transform.h"
#include "match/ai/goalkeeper/GoalKeeperFSM.h"
#include "match/ai/goalkeeper/TakeGoalKickMainState.h"
#include "match/ai/goalkeeper/WaitMainState.h"
#include "match/ai/team/AttackMainState.h"
#include "match/ai/team/DefendMainState.h"
#include "match/ai/team/GoalKickMainState.h"
#include "match/ai/team/goalkick/DefendGoalKick.h"
#include "match/ai/team/goalkick/PrepareForGoalKick.h"
#include "match/ai/team/goalkick/TakeGoalKick.h"
#include "match/entities/Ball.h"
#include "match/entities/Goal.h"

namespace setpiecetest {
namespace {

using engine::Vec3;
using team::DefendGoalKick;
using team::GoalKickMainState;
using team::PrepareForGoalKick;
using team::TakeGoalKick;

bool Near(const Vec3& a, const Vec3& b, float tolerance = 1e-3f) { return engine::Vector3::Distance(a, b) <= tolerance; }

Vec3 Flat(const Vec3& v) { return {v.x, 0, v.z}; }

bool Faces(const Player& player, const Vec3& point) {
    const Vec3 to = Flat(point) - Flat(player.transform().position());
    return engine::Vector3::Angle(Flat(player.transform().forward()), to) < 0.5f;
}

class GoalKickTest : public SetPieceTest {
protected:
    // Play stops with the ball over `taking`'s goal line at `local` (its own frame) after an
    // opponent's touch, and the goal kick is ordered.
    void GoalKickAt(Team& taking, const Vec3& local) {
        StopPlay();
        LastTouch(At(Other(taking), 9));
        const Vec3 where = InFrame(taking, local);
        PutBall(where);
        MessageGoalKick(taking, where);
    }
    // Steps until the taking side has sent its keeper to the goal kick.
    void UntilKeeperIsSent(const Team& taking) {
        StepUntil([&] { return KeeperIn<goalkeeper::TakeGoalKickMainState>(Keeper(taking)); }, 2.0f);
        ASSERT_TRUE(KeeperIn<goalkeeper::TakeGoalKickMainState>(Keeper(taking)));
    }
};

struct SpotCase {
    const char* name;
    int takingSide;
    float localX; // where the ball went out, across the side's own goal
    bool leftSpot;
};

class GoalKickSpot : public GoalKickTest, public ::testing::WithParamInterface<SpotCase> {};

TEST_P(GoalKickSpot, TheBallGoesOnTheSpotOfItsSideAndTheKeeperStandsBehindItFacingIt) {
    const SpotCase& c = GetParam();
    StartPlay();
    Team& taking = c.takingSide == 0 ? *home : *away;
    GoalKickAt(taking, {c.localX, 0, -kHalfLength - 1.0f});

    // The taking side is ready at once; the other side still waits.
    ASSERT_TRUE((TeamIn<GoalKickMainState, TakeGoalKick>(taking)));
    ASSERT_TRUE((TeamIn<GoalKickMainState, PrepareForGoalKick>(Other(taking))));
    const Vec3 spot = (c.leftSpot ? taking.LeftSideGoalKickSpot() : taking.RightSideGoalKickSpot())->position();
    EXPECT_TRUE(Near(ball->Position(), spot));
    EXPECT_TRUE(Near(ball->kaleciVurusuPozisyonu, spot));

    Player* keeper = Keeper(taking);
    const Vec3 behind = Flat(spot + Other(taking).Goal()->transform().forward() * keeper->Radius());
    EXPECT_TRUE(Near(keeper->Position(), behind));
    EXPECT_TRUE(Near(taking.Players[0]->CurrentHomePosition->position(), behind));
    EXPECT_TRUE(Faces(*keeper, spot));
    // Behind the ball means between the ball and the own goal line.
    EXPECT_LT(taking.Goal()->transform().InverseTransformPoint(keeper->Position()).z,
              taking.Goal()->transform().InverseTransformPoint(spot).z);
    EXPECT_EQ((SubState<GoalKickMainState, TakeGoalKick>(taking)->ControllingPlayer), taking.Players[0].get());
}

INSTANTIATE_TEST_SUITE_P(Sides, GoalKickSpot,
                         ::testing::Values(SpotCase{"HomeLeft", 0, -5.0f, true}, SpotCase{"HomeCentre", 0, 0.0f, false},
                                           SpotCase{"HomeRight", 0, 12.0f, false},
                                           SpotCase{"AwayLeft", 1, -20.0f, true},
                                           SpotCase{"AwayRight", 1, 3.0f, false}),
                         [](const ::testing::TestParamInfo<SpotCase>& info) { return std::string(info.param.name); });

TEST_F(GoalKickTest, TheKickingSideLinesUpAQuarterForwardAndTheOtherSideLaterFurtherForward) {
    StartPlay();
    GoalKickAt(*home, {-5, 0, -46});
    // Ratios 0.25 and 0.65 of the way from the defending line (-30) to the attacking line (+10).
    const float kickingLine = -30.0f + 40.0f * PrepareForGoalKick::TakingSideRatio;
    const float otherLine = -30.0f + 40.0f * PrepareForGoalKick::DefendingSideRatio;
    for (int k = 1; k < kEleven; ++k) {
        EXPECT_TRUE(Near(At(*home, k)->Position(), InFrame(*home, {FormationLines::X(k), 0, kickingLine})));
        EXPECT_TRUE(Faces(*At(*home, k), ball->Position()));
    }
    // The other side has not moved yet: it waits 0.1 s for the kicking side's set-up.
    const Vec3 before = At(*away, 4)->Position();
    Frames(5);
    EXPECT_TRUE(Near(At(*away, 4)->Position(), before));
    EXPECT_TRUE((SubState<GoalKickMainState, PrepareForGoalKick>(*away)->IsWaitingForAttackingTeamToFinishSetup()));
    Frames(2);
    ASSERT_TRUE((TeamIn<GoalKickMainState, DefendGoalKick>(*away)));
    for (int k = 0; k < kEleven; ++k) {
        EXPECT_TRUE(Near(At(*away, k)->Position(), InFrame(*away, {FormationLines::X(k), 0, otherLine})));
        EXPECT_TRUE(Faces(*At(*away, k), ball->Position()));
    }
}

TEST_F(GoalKickTest, OnlyTheFirstGoalKickOfTheMatchWaitsASecondBeforeTheKeeperIsSent) {
    StartPlay();
    for (int kick = 0; kick < 2; ++kick) {
        SCOPED_TRACE(kick == 0 ? "first" : "second");
        GoalKickAt(*home, {5, 0, -46});
        const int frames =
            StepUntil([&] { return KeeperIn<goalkeeper::TakeGoalKickMainState>(Keeper(*home)); }, 2.0f);
        ASSERT_TRUE(KeeperIn<goalkeeper::TakeGoalKickMainState>(Keeper(*home)));
        if (kick == 0) EXPECT_NEAR(frames * kFrame, TakeGoalKick::FirstGoalKickWait, 2 * kFrame);
        else EXPECT_LE(frames, 1);
        ActionUtility::Invoke_Action(Keeper(*home)->OnTakeGoalKick);
        ASSERT_TRUE(TeamIn<team::AttackMainState>(*home));
    }
}

TEST_F(GoalKickTest, OnceTheKeeperHasKickedTheKickingSideAttacksAndTheOtherDefends) {
    StartPlay();
    GoalKickAt(*away, {8, 0, -46});
    UntilKeeperIsSent(*away);
    Listener<> reported(away->OnTakeGoalKick);
    Listener<> otherReported(home->OnTakeGoalKick);
    Frames(30);
    EXPECT_TRUE((TeamIn<GoalKickMainState, TakeGoalKick>(*away))) << "nothing moves on before the kick";
    EXPECT_TRUE((TeamIn<GoalKickMainState, DefendGoalKick>(*home)));

    ActionUtility::Invoke_Action(Keeper(*away)->OnTakeGoalKick);
    EXPECT_TRUE(TeamIn<team::AttackMainState>(*away));
    EXPECT_TRUE(TeamIn<team::DefendMainState>(*home));
    EXPECT_EQ(reported.count, 1);
    EXPECT_EQ(otherReported.count, 0);
    ActionUtility::Invoke_Action(Keeper(*away)->OnTakeGoalKick);
    EXPECT_EQ(reported.count, 1) << "a second report of the same kick changes nothing";
}

TEST_F(GoalKickTest, AKeeperCalledAwayBeforeKickingIsSentBackToTheGoalKick) {
    StartPlay();
    GoalKickAt(*home, {-3, 0, -46});
    UntilKeeperIsSent(*home);
    Keeper(*home)->GoalKeeperFSM()->ChangeState<goalkeeper::WaitMainState>();
    Frames(1);
    EXPECT_TRUE(KeeperIn<goalkeeper::TakeGoalKickMainState>(Keeper(*home)));
}

} // namespace
} // namespace setpiecetest
