// The counter kick: a goalkeeper has caught the ball in play, both sides line up while he puts it back
// into play, and both come back to open play, whatever they were doing when he caught it. A stop of
// play during any restart sends the sides to wait for the next message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SetPieceScene.h"
#include "common/ActionUtility.h"
#include "engine/scene/Transform.h"
#include "match/ai/goalkeeper/GoalKeeperFSM.h"
#include "match/ai/goalkeeper/IdleMainState.h"
#include "match/ai/goalkeeper/WaitMainState.h"
#include "match/ai/goalkeeper/idle/HoldBall.h"
#include "match/ai/team/AttackMainState.h"
#include "match/ai/team/CornerKickMainState.h"
#include "match/ai/team/CounterKickMainState.h"
#include "match/ai/team/DefendMainState.h"
#include "match/ai/team/GoalKickMainState.h"
#include "match/ai/team/KickOffMainState.h"
#include "match/ai/team/ThrowInMainState.h"
#include "match/ai/team/WaitMainState.h"
#include "match/ai/team/cornerkick/TakeCornerKick.h"
#include "match/ai/team/counterkick/AttackCounterKick.h"
#include "match/ai/team/counterkick/DefendCounterKick.h"
#include "match/entities/Ball.h"

namespace setpiecetest {
namespace {

using engine::Vec3;
using team::AttackCounterKick;
using team::CounterKickMainState;
using team::DefendCounterKick;

bool Near(const Vec3& a, const Vec3& b, float tolerance = 1e-3f) { return engine::Vector3::Distance(a, b) <= tolerance; }

class CounterKickTest : public SetPieceTest {
protected:
    // `team`'s keeper catches the ball well out of his goal mouth and then idles holding it. He would
    // put the ball back into play on his own after a short hold; the tests hold it for him until the
    // team tells him to or they raise his throw themselves.
    Player* Catch(Team& team) {
        Player* keeper = Keeper(team);
        keeper->SetPosition(InFrame(team, {0, 0, -30}));
        PutBall(InFrame(team, {0, 0, -29.7f}));
        keeper->HasBall = true;
        GoalKeeperFSM* machine = keeper->GoalKeeperFSM();
        machine->GetState<goalkeeper::IdleMainState>()->GetState<goalkeeper::HoldBall>()->waitTime = 1000.0f;
        ActionUtility::Invoke_Action(keeper->OnGoalKeeperGainedControlOfBall);
        machine->ChangeState<goalkeeper::IdleMainState>();
        return keeper;
    }
    static void PutBack(Player& keeper) {
        keeper.HasBall = false;
        ActionUtility::Invoke_Action(keeper.OnPutBallBackIntoPlay);
    }
    void ExpectOpenPlay(const Team& attacking) const {
        EXPECT_TRUE(TeamIn<team::AttackMainState>(attacking)) << attacking.name() << " should attack";
        EXPECT_TRUE(TeamIn<team::DefendMainState>(Other(attacking))) << Other(attacking).name() << " should defend";
    }
};

TEST_F(CounterKickTest, TheKeepersSideLinesUpToAttackAndTheOtherSideDropsBack) {
    StartPlay();
    ASSERT_TRUE(TeamIn<team::DefendMainState>(*away));
    std::vector<std::string> heard;
    Listener<> waited(At(*away, 3)->OnInstructedToWait, [&] { heard.push_back("wait"); });
    Listener<> wentHome(At(*away, 3)->OnInstructedToGoToHome, [&] { heard.push_back("home"); });
    PlayerListeners homeWent(*home, &Player::OnInstructedToGoToHome);
    Catch(*away);

    ASSERT_TRUE((TeamIn<CounterKickMainState, AttackCounterKick>(*away)));
    ASSERT_TRUE((TeamIn<CounterKickMainState, DefendCounterKick>(*home)));
    EXPECT_TRUE(away->FSM->GetState<CounterKickMainState>()->GoalKeeperHasBall);
    EXPECT_FALSE(home->FSM->GetState<CounterKickMainState>()->GoalKeeperHasBall);
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[0], "wait") << "players stop before they are sent home";
    EXPECT_EQ(heard[1], "home");
    for (int k = 0; k < kEleven; ++k) {
        EXPECT_TRUE(At(*away, k)->IsTeamInControl);
        EXPECT_FALSE(At(*home, k)->IsTeamInControl);
        EXPECT_EQ(homeWent[k], 1);
    }
    // The keeper's side steps up by 0.15 of the ball's distance from its goal over the pitch length;
    // the other side stands on its defending points.
    const float ballFromGoal = 45.0f - 29.7f;
    const float t = ballFromGoal / 90.0f * AttackCounterKick::PushUpFieldFactor;
    for (int k = 0; k < kEleven; ++k) {
        const Vec3 attacking = InFrame(*away, {FormationLines::X(k), 0, -30.0f + 40.0f * t});
        EXPECT_TRUE(Near(away->Players[k]->CurrentHomePosition->position(), attacking));
        EXPECT_TRUE(Near(home->Players[k]->CurrentHomePosition->position(), home->Players[k]->DefendingHomePosition->position()));
    }
}

TEST_F(CounterKickTest, TheIdleKeeperIsToldToPutTheBallBackOnceAfterThreeSeconds) {
    StartPlay();
    Player* keeper = Catch(*away);
    Listener<> told(keeper->OnInstructedToPutBallBackIntoPlay);
    const int frames = StepUntil([&] { return told.count > 0; }, 5.0f);
    ASSERT_EQ(told.count, 1);
    EXPECT_NEAR(frames * kFrame, AttackCounterKick::PutBackWait, 2 * kFrame);
    // The keeper puts the ball back on his own now; whatever he does, he is not told again.
    Seconds(2.0f);
    EXPECT_EQ(told.count, 1);
}

TEST_F(CounterKickTest, AKeeperThatIsNotIdleIsNotToldUntilHeIs) {
    StartPlay();
    Player* keeper = Catch(*away);
    keeper->GoalKeeperFSM()->ChangeState<goalkeeper::WaitMainState>();
    Listener<> told(keeper->OnInstructedToPutBallBackIntoPlay);
    Seconds(4.0f);
    EXPECT_EQ(told.count, 0);
    ASSERT_TRUE((TeamIn<CounterKickMainState, AttackCounterKick>(*away))) << "the keeper still holds the ball";
    keeper->GoalKeeperFSM()->ChangeState<goalkeeper::IdleMainState>();
    Frames(1);
    EXPECT_EQ(told.count, 1);
}

TEST_F(CounterKickTest, OnceTheKeeperHasThrownHisSideAttacksAndTheOtherDefends) {
    StartPlay();
    Player* keeper = Catch(*away);
    Seconds(1.0f);
    PutBack(*keeper);
    ExpectOpenPlay(*away);
    EXPECT_FALSE(away->FSM->GetState<CounterKickMainState>()->GoalKeeperHasBall) << "cleared on the way out";
}

TEST_F(CounterKickTest, WhoeverWasAttackingTheKeeperHoldingTheBallDecidesWhoAttacks) {
    struct Case {
        const char* name;
        bool afterCorner; // both sides defend after a corner; otherwise the home side attacks
        int keeperSide;
    };
    for (const Case& c : {Case{"after a corner, the defending keeper", true, 0},
                          Case{"after a corner, the attacking keeper", true, 1},
                          Case{"the keeper of the attacking side", false, 0}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        StartPlay();
        if (c.afterCorner) {
            // A corner for the away side: once the cross has come down both sides defend.
            StopPlay();
            LastTouch(At(*home, 2));
            MessageCornerKick(*home, InFrame(*home, {-12, 0, -46}));
            StepUntil([&] { return TeamIn<team::CornerKickMainState, team::TakeCornerKick>(*away); }, 1.0f);
            Player* taker = away->ControllingPlayer;
            Listener<> told(taker->OnInstructedToTakeCornerKick);
            StepUntil([&] { return told.count > 0; }, 2.0f);
            ActionUtility::Invoke_Action(0.3f, std::optional<Vec3>(InFrame(*away, {0, 0, 38})),
                                         static_cast<Player*>(nullptr), taker->OnTakeCornerKick);
            StepUntil([&] { return TeamIn<team::DefendMainState>(*away); }, 1.0f);
            ASSERT_TRUE(TeamIn<team::DefendMainState>(*away));
            ASSERT_TRUE(TeamIn<team::DefendMainState>(*home));
        } else {
            ASSERT_TRUE(TeamIn<team::AttackMainState>(*home));
        }
        Team& keeperSide = c.keeperSide == 0 ? *home : *away;
        Player* keeper = Catch(keeperSide);
        EXPECT_TRUE((TeamIn<CounterKickMainState, AttackCounterKick>(keeperSide)));
        EXPECT_TRUE((TeamIn<CounterKickMainState, DefendCounterKick>(Other(keeperSide))));
        PutBack(*keeper);
        ExpectOpenPlay(keeperSide);
    }
}

TEST_F(CounterKickTest, ABallThatLeavesTheKeepersHandsUnreportedEndsTheCounterKick) {
    struct Case {
        const char* name;
        bool dropped; // the keeper lets go; otherwise the ball is taken far away from him
    };
    for (const Case& c : {Case{"dropped", true}, Case{"taken away", false}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        StartPlay();
        Player* keeper = Catch(*away);
        Frames(10);
        ASSERT_TRUE(TeamIn<CounterKickMainState>(*away));
        if (c.dropped) keeper->HasBall = false;
        else PutBall(InFrame(*away, {0, 0, 0}));
        Frames(1);
        ExpectOpenPlay(*away);
    }
}

TEST_F(CounterKickTest, AStopWhileTheKeeperHoldsTheBallSendsBothSidesToWaitForTheNextRestart) {
    StartPlay();
    Catch(*away);
    Frames(10);
    StopPlay();
    EXPECT_TRUE(TeamIn<team::WaitMainState>(*home));
    EXPECT_TRUE(TeamIn<team::WaitMainState>(*away));
    // The next message is heard: the half-time kick-off, say.
    MessageKickOff();
    EXPECT_TRUE(TeamIn<team::KickOffMainState>(*home));
    EXPECT_TRUE(TeamIn<team::KickOffMainState>(*away));
}

TEST_F(CounterKickTest, AStopDuringAnyRestartSendsBothSidesToWait) {
    enum class Restart { ThrowIn, GoalKick, CornerKick };
    for (const Restart restart : {Restart::ThrowIn, Restart::GoalKick, Restart::CornerKick}) {
        SCOPED_TRACE(static_cast<int>(restart));
        TearDown();
        SetUp();
        StartPlay();
        StopPlay();
        LastTouch(At(*home, 2));
        switch (restart) {
        case Restart::ThrowIn: MessageThrowIn(InFrame(*home, {30.5f, 0, 0})); break;
        case Restart::GoalKick: MessageGoalKick(*away, InFrame(*away, {5, 0, -46})); break;
        case Restart::CornerKick: MessageCornerKick(*home, InFrame(*home, {5, 0, -46})); break;
        }
        Frames(20);
        ASSERT_FALSE(TeamIn<team::WaitMainState>(*home));
        StopPlay();
        EXPECT_TRUE(TeamIn<team::WaitMainState>(*home));
        EXPECT_TRUE(TeamIn<team::WaitMainState>(*away));
    }
}

} // namespace
} // namespace setpiecetest
