// The kick-off: both sides line up on their kick-off spots, the taker stands at the ball and is told
// to kick off, and the kick sends one side into attack and the other into defence.
#include <gtest/gtest.h>

#include "TeamStatesScene.h"
#include "common/ActionUtility.h"
#include "engine/scene/Transform.h"
#include "game/data/Formation.h"
#include "match/ai/team/AttackMainState.h"
#include "match/ai/team/DefendMainState.h"
#include "match/ai/team/KickOffMainState.h"
#include "match/ai/team/WaitMainState.h"
#include "match/ai/team/kickoff/TakeKickOff.h"
#include "match/ai/team/kickoff/WaitForKickOff.h"
#include "match/entities/Goal.h"
#include "support/VectorNear.h"

namespace teamstatestest {
namespace {

using engine::Vec3;

using scenetest::Near;

Vec3 Forward(const Player& player) { return player.transform().forward(); }

// Which side has the kick-off, and where its taker stands: in front of the centre spot along its own
// goal's forward direction, by the taker's controllable distance (1) plus his radius (0.4).
struct KickingSide {
    const char* name;
    int side;
    Vec3 takerSpot;
    Vec3 takerFacing;
};

class KickOffLineUpTest : public TeamStatesTest, public ::testing::WithParamInterface<KickingSide> {
protected:
    Team& Kicking() const { return GetParam().side == 0 ? *home : *away; }
    Team& Waiting() const { return GetParam().side == 0 ? *away : *home; }
};

TEST_P(KickOffLineUpTest, BothSidesStandOnTheirKickOffSpotsAndTheTakerAtTheBall) {
    Kicking().HasInitialKickOff = true;
    Waiting().HasInitialKickOff = false;
    // Wherever the players stood and faced, the line-up decides.
    StartTeams();
    for (Team* team : {home, away})
        for (const auto& teamPlayer : team->Players)
            teamPlayer->Player->transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
    FinishInit();
    MessageKickOff();

    EXPECT_TRUE((TeamIn<team::KickOffMainState, team::TakeKickOff>(Kicking())));
    EXPECT_TRUE((TeamIn<team::KickOffMainState, team::WaitForKickOff>(Waiting())));

    for (Team* team : {home, away}) {
        SCOPED_TRACE(team->gameObject().name);
        const float mirror = team == home ? 1.0f : -1.0f;
        const Vec3 ownFacing{0, 0, mirror};
        const std::size_t lineUp = team == &Kicking() ? kEleven - 1 : kEleven;
        for (std::size_t k = 0; k < lineUp; ++k) {
            const TeamPlayer& teamPlayer = *team->Players[k];
            const Vec3 spot{mirror * FormationLines::X(static_cast<int>(k)), 0, mirror * FormationLines::KickOff};
            EXPECT_TRUE(Near(teamPlayer.KickOffHomePosition->position(), spot)) << "player " << k;
            EXPECT_TRUE(Near(teamPlayer.CurrentHomePosition->position(), spot)) << "player " << k;
            EXPECT_TRUE(Near(teamPlayer.Player->Position(), spot)) << "player " << k;
            EXPECT_TRUE(Near(Forward(*teamPlayer.Player), ownFacing)) << "player " << k;
        }
    }

    const TeamPlayer& taker = *Kicking().Players.back();
    EXPECT_EQ(Kicking().FSM->GetCurrentState<team::KickOffMainState>()->GetCurrentState<team::TakeKickOff>()
                  ->ControllingPlayer,
              &taker);
    EXPECT_TRUE(Near(taker.CurrentHomePosition->position(), GetParam().takerSpot));
    EXPECT_TRUE(Near(taker.Player->Position(), GetParam().takerSpot));
    engine::Transform* reference = Kicking().KickOffRefDirection();
    EXPECT_TRUE(Near(reference->position(), GetParam().takerSpot));
    EXPECT_EQ(taker.Player->HomePosition(), reference);
    EXPECT_TRUE(Near(Forward(*taker.Player), GetParam().takerFacing));
}

INSTANTIATE_TEST_SUITE_P(Sides, KickOffLineUpTest,
                         ::testing::Values(KickingSide{"Home", 0, {0, 0, 1.4f}, {0, 0, 1}},
                                           KickingSide{"Away", 1, {0, 0, -1.4f}, {0, 0, -1}}),
                         [](const ::testing::TestParamInfo<KickingSide>& info) { return std::string(info.param.name); });

class KickOffTest : public TeamStatesTest {
protected:
    void SetUp() override {
        TeamStatesTest::SetUp();
        home->HasInitialKickOff = true;
    }
};

TEST_F(KickOffTest, TheTakerIsToldOnceASecondAfterTheFirstKickOffStartsAndAtOnceLater) {
    LineUpForKickOff();
    Listener<> told(Taker(*home)->OnInstructedToTakeKickOff);

    Frames(54);
    EXPECT_EQ(told.count, 0) << "told before the first second was up";
    Frames(12);
    EXPECT_EQ(told.count, 1);
    Frames(60);
    EXPECT_EQ(told.count, 1) << "the instruction is given once";

    TakerKicksOff(*home);
    StopPlay();
    Frames(2);
    MessageKickOff();
    Frames(1);
    EXPECT_EQ(told.count, 2) << "a later kick-off is instructed on its first frame";
}

TEST_F(KickOffTest, TheTakersKickSendsHisTeamIntoAttackAndThenReportsTheKickOff) {
    LineUpForKickOff();
    bool attackingWhenReported = false;
    Listener<> reported(home->OnTakeKickOff, [&] { attackingWhenReported = TeamIn<team::AttackMainState>(*home); });

    TakerKicksOff(*home);

    EXPECT_EQ(reported.count, 1);
    EXPECT_TRUE(attackingWhenReported);
    EXPECT_TRUE(TeamIn<team::AttackMainState>(*home));
    const TeamPlayer& taker = *home->Players.back();
    EXPECT_EQ(taker.Player->HomePosition(), taker.CurrentHomePosition) << "the taker's home is his formation point again";

    // The taker's kick-off state is done with: a second report changes nothing.
    ActionUtility::Invoke_Action(Taker(*home)->OnTakeKickOff);
    EXPECT_EQ(reported.count, 1);
}

TEST_F(KickOffTest, TheOtherSideDefendsWhenTheTakerKicksOffAndNotBefore) {
    LineUpForKickOff();
    Seconds(0.9f); // the taker is told after a second
    EXPECT_TRUE((TeamIn<team::KickOffMainState, team::WaitForKickOff>(*away)));

    TakerKicksOff(*home);
    EXPECT_TRUE(TeamIn<team::DefendMainState>(*away));

    // Once defending it no longer listens for the other side's kick-off.
    ActionUtility::Invoke_Action(home->OnTakeKickOff);
    EXPECT_TRUE(away->FSM->IsPreviousState<team::KickOffMainState>());
}

TEST_F(KickOffTest, StartingSpotsForTheHalvesAreRecordedAtTheFirstKickOffOnly) {
    StartTeams();
    FinishInit();
    // A player of neither side records nothing, and neither does his namesake of the other side.
    InField(*home, 3)->hangiTakim = 2;
    MessageKickOff();

    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE("shirt " + std::to_string(k));
        const Vec3 homeSpot{FormationLines::X(k), 0, FormationLines::KickOff};
        const Vec3 awaySpot{-FormationLines::X(k), 0, -FormationLines::KickOff};
        const Player& homePlayer = *InField(*home, k);
        const Player& awayPlayer = *InField(*away, k);
        if (k == 3) {
            EXPECT_TRUE(Near(homePlayer.baslangicPos1, {0, 0, 0}));
            EXPECT_TRUE(Near(awayPlayer.baslangicPos2, {0, 0, 0}));
        } else {
            // The taker's spot is his formation point: the record is made before he goes to the ball.
            EXPECT_TRUE(Near(homePlayer.baslangicPos1, homeSpot));
            EXPECT_TRUE(Near(awayPlayer.baslangicPos2, homeSpot));
        }
        EXPECT_TRUE(Near(awayPlayer.baslangicPos1, awaySpot));
        EXPECT_TRUE(Near(homePlayer.baslangicPos2, awaySpot));
    }
    EXPECT_TRUE(Near(home->GoalKeeper()->baslangicPos1, {0, 0, 0}));

    // A later kick-off from other spots leaves the first record alone.
    Frames(70);
    TakerKicksOff(*home);
    StopPlay();
    for (Team* team : {home, away})
        for (const auto& teamPlayer : team->Players)
            teamPlayer->KickOffHomePosition->SetPosition(teamPlayer->KickOffHomePosition->position() + Vec3{0, 0, 2});
    MessageKickOff();
    EXPECT_TRUE(Near(InField(*home, 5)->baslangicPos1, {FormationLines::X(5), 0, FormationLines::KickOff}));
    EXPECT_TRUE(Near(InField(*away, 5)->baslangicPos2, {FormationLines::X(5), 0, FormationLines::KickOff}));
    EXPECT_TRUE(Near(InField(*home, 5)->Position(), {FormationLines::X(5), 0, FormationLines::KickOff + 2}));
}

TEST_F(KickOffTest, AKickOffAfterAStoppageStartsFromTheTeamsWaitAndFollowsTheNewKickOffSide) {
    PlayKickOff();
    StopPlay();
    EXPECT_TRUE(TeamIn<team::WaitMainState>(*home));
    EXPECT_TRUE(TeamIn<team::WaitMainState>(*away));
    // Home scored: the other side kicks off.
    home->OnTeamScoredAGoal();
    away->OnOppScoredAGoal();

    MessageKickOff();

    EXPECT_TRUE((TeamIn<team::KickOffMainState, team::TakeKickOff>(*away)));
    EXPECT_TRUE((TeamIn<team::KickOffMainState, team::WaitForKickOff>(*home)));
    Frames(1);
    TakerKicksOff(*away);
    EXPECT_TRUE(TeamIn<team::AttackMainState>(*away));
    EXPECT_TRUE(TeamIn<team::DefendMainState>(*home));
}

} // namespace
} // namespace teamstatestest
