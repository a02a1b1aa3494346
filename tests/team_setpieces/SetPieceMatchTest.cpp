// The restarts in the match as the game builds it: the match manager sees the ball go out, stops play
// and orders the restart; the sides line up, take it and play on, and the clock runs again. A
// goalkeeper's catch leads to the counter kick and back to open play. A whole half of play never
// leaves a side stuck in a restart.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "common/ActionUtility.h"
#include "engine/core/Clock.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "fsm/IState.h"
#include "game/data/InGameTeamDto.h"
#include "match/ai/goalkeeper/GoalKeeperFSM.h"
#include "match/ai/goalkeeper/IdleMainState.h"
#include "match/ai/goalkeeper/TakeGoalKickMainState.h"
#include "match/ai/team/AttackMainState.h"
#include "match/ai/team/CornerKickMainState.h"
#include "match/ai/team/CounterKickMainState.h"
#include "match/ai/team/DefendMainState.h"
#include "match/ai/team/GoalKickMainState.h"
#include "match/ai/team/TeamFSM.h"
#include "match/ai/team/ThrowInMainState.h"
#include "match/ai/team/counterkick/AttackCounterKick.h"
#include "match/ai/team/counterkick/DefendCounterKick.h"
#include "match/ai/team/throwin/TakeThrowIn.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/entities/Team.h"
#include "match/management/MatchManager.h"
#include "match/management/MatchManagerFSM.h"
#include "match/management/states/MatchOnMainState.h"
#include "match/management/states/matchon/MatchStoppedMainState.h"
#include "SetPieceScene.h"
#include "support/MatchHarness.h"

namespace setpiecetest {
namespace {

using engine::Vec3;
using matchtest::MatchHarness;

bool Near(const Vec3& a, const Vec3& b, float tolerance = 1e-2f) { return engine::Vector3::Distance(a, b) <= tolerance; }

Vec3 Flat(const Vec3& v) { return {v.x, 0, v.z}; }

template <typename State>
bool TeamIn(const Team& team) {
    return team.FSM && team.FSM->IsCurrentState<State>();
}

bool InOpenPlay(const Team& team) { return TeamIn<team::AttackMainState>(team) || TeamIn<team::DefendMainState>(team); }

bool InSetPiece(const Team& team) {
    return TeamIn<team::ThrowInMainState>(team) || TeamIn<team::GoalKickMainState>(team) ||
           TeamIn<team::CornerKickMainState>(team) || TeamIn<team::CounterKickMainState>(team);
}

std::string TeamStateName(const Team& team) {
    std::string name = team.FSM && team.FSM->CurrentState() ? team.FSM->CurrentState()->StateName() : "none";
    for (char& c : name)
        if (c == '\n') c = '/';
    return name;
}

class SetPieceMatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Restart passes reseed the shared generator from the wall clock: a fixed clock replays a match.
        engine::Clock::SetSource([] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(500)); });
        match = std::make_unique<MatchHarness>();
        ASSERT_TRUE(match->StartMatch());
        home = &match->homeTeam();
        away = &match->awayTeam();
        ASSERT_TRUE(RunUntil([&] { return BallInPlay(); }, 10.0f)) << "the match never kicked off";
        // A little open play first, so the restart comes out of a running match.
        match->RunFor(3.0f);
        ASSERT_TRUE(BallInPlay());
    }
    void TearDown() override {
        match.reset();
        engine::Clock::SetSource({});
    }

    MatchManagerFSM& ManagerMachine() const { return *match->manager().GetComponent<MatchManagerFSM>(); }
    bool BallInPlay() const { return match->BallInPlay(); }
    bool RunUntil(const std::function<bool()>& done, float seconds) const { return match->RunUntil(done, seconds); }
    // The ball is put, still, beyond a line after a touch by `toucher`.
    void PutBallOut(const Vec3& where, Player* toucher) const {
        // Loose, as a ball that has just rolled out: nobody dribbles it back.
        match->LetGoOfTheBall();
        Ball& ball = match->ball();
        ball.OwnerWithLastTouch = toucher;
        ball.SetPosition(where);
    }
    static Player* InField(const Team& team, int index) { return team.Players.at(static_cast<std::size_t>(index))->Player; }
    std::string TeamWarnings() const {
        std::string found;
        for (const std::string& warning : match->warnings())
            if (warning.find("TeamFSM") != std::string::npos || warning.find("taker") != std::string::npos)
                found += "  " + warning + "\n";
        return found;
    }
    // The restart has been taken: the ball is in play again with one side attacking and the other
    // defending (or one in a counter kick, should a keeper have caught the ball at once).
    void ExpectBackInPlay(float withinSeconds) const {
        EXPECT_TRUE(RunUntil([&] { return BallInPlay(); }, withinSeconds))
            << "still " << TeamStateName(*home) << " | " << TeamStateName(*away);
        EXPECT_TRUE(InOpenPlay(*home) || TeamIn<team::CounterKickMainState>(*home)) << TeamStateName(*home);
        EXPECT_TRUE(InOpenPlay(*away) || TeamIn<team::CounterKickMainState>(*away)) << TeamStateName(*away);
        EXPECT_TRUE(TeamWarnings().empty()) << TeamWarnings();
    }

    std::unique_ptr<MatchHarness> match;
    Team* home = nullptr;
    Team* away = nullptr;
};

TEST_F(SetPieceMatchTest, ATouchLineBallIsThrownInByTheOtherSideAndPlayGoesOn) {
    // Out over the touch line at x = +30 after a home touch: a throw for the away side, whose own
    // frame is turned half a turn, so this is its left touch line.
    const Vec3 where{31.0f, 0.11f, 5.0f};
    PutBallOut(where, InField(*home, 3));
    ASSERT_TRUE(RunUntil([&] { return TeamIn<team::ThrowInMainState>(*away); }, 6.0f));
    EXPECT_TRUE(away->HasThrowIn);
    EXPECT_FALSE(home->HasThrowIn);
    EXPECT_TRUE(TeamIn<team::ThrowInMainState>(*home));

    Player* thrower = InField(*away, away->TeamData()->LeftSideThrowInTake());
    EXPECT_EQ(away->ControllingPlayer, thrower);
    EXPECT_TRUE(Near(thrower->Position(), Flat(match->manager().CachedBallPosition), 0.05f));
    EXPECT_GT(engine::Vector3::Dot(thrower->transform().forward(), Vec3{-1, 0, 0}), 0.99f) << "faces into the pitch";

    Listener<> reported(away->OnTakeThrowIn);
    ExpectBackInPlay(12.0f);
    EXPECT_EQ(reported.count, 1);
}

TEST_F(SetPieceMatchTest, ABallOverTheGoalLineAfterADefendersTouchIsACornerForTheAttackers) {
    // Over the home goal line, left of the home goal as seen from the pitch, after a home touch.
    PutBallOut({-15.0f, 0.11f, -46.0f}, InField(*home, 2));
    ASSERT_TRUE(RunUntil([&] { return TeamIn<team::CornerKickMainState>(*away); }, 6.0f));
    EXPECT_TRUE(away->HasCornerKick);
    EXPECT_FALSE(home->HasCornerKick);
    // In the away side's turned frame that is its right-hand corner.
    EXPECT_TRUE(Near(match->ball().Position(), away->RightSideCornerKickSpot()->position() + Vec3{0, match->ball().Radius(), 0}));
    EXPECT_EQ(away->ControllingPlayer, InField(*away, away->TeamData()->RightSideCornerKickTaker()));

    Listener<> reported(away->OnTakeCornerKick);
    ExpectBackInPlay(15.0f);
    EXPECT_EQ(reported.count, 1);
}

TEST_F(SetPieceMatchTest, ABallOverTheGoalLineAfterAnAttackersTouchIsAGoalKickForTheDefenders) {
    PutBallOut({-15.0f, 0.11f, -46.0f}, InField(*away, 9));
    ASSERT_TRUE(RunUntil([&] { return TeamIn<team::GoalKickMainState>(*home); }, 6.0f));
    EXPECT_TRUE(home->HasGoalKick);
    EXPECT_FALSE(away->HasGoalKick);
    const Vec3 spot = home->LeftSideGoalKickSpot()->position() + Vec3{0, match->ball().Radius(), 0};
    EXPECT_TRUE(Near(match->ball().Position(), spot));
    EXPECT_TRUE(Near(match->ball().kaleciVurusuPozisyonu, spot));

    Player* keeper = home->GoalKeeper();
    ASSERT_TRUE(RunUntil([&] { return keeper->GoalKeeperFSM()->IsCurrentState<goalkeeper::TakeGoalKickMainState>(); }, 3.0f));
    Listener<> reported(home->OnTakeGoalKick);
    // The keeper takes the kick himself; should he not get to it, the test kicks for him.
    if (!RunUntil([&] { return reported.count > 0; }, 6.0f)) ActionUtility::Invoke_Action(keeper->OnTakeGoalKick);
    ExpectBackInPlay(3.0f);
    EXPECT_EQ(reported.count, 1);
    EXPECT_TRUE(TeamIn<team::AttackMainState>(*home) || TeamIn<team::CounterKickMainState>(*home));
}

TEST_F(SetPieceMatchTest, AfterAKeepersCatchBothSidesWaitForHisThrowAndThenPlayOn) {
    Player* keeper = home->GoalKeeper();
    Ball& ball = match->ball();
    // The home keeper has the ball in his hands, as after a catch.
    PutBallOut(keeper->BallRightHand() ? keeper->BallRightHand()->position() : keeper->transform().position(), keeper);
    ball.DisablePhysics();
    keeper->HasBall = true;
    ActionUtility::Invoke_Action(keeper->OnGoalKeeperGainedControlOfBall);
    keeper->GoalKeeperFSM()->ChangeState<goalkeeper::IdleMainState>();
    ASSERT_TRUE(TeamIn<team::CounterKickMainState>(*home));
    EXPECT_TRUE(home->FSM->GetCurrentState<team::CounterKickMainState>()->IsCurrentState<team::AttackCounterKick>());
    EXPECT_TRUE(away->FSM->GetCurrentState<team::CounterKickMainState>()->IsCurrentState<team::DefendCounterKick>());

    Listener<> thrown(keeper->OnPutBallBackIntoPlay);
    EXPECT_TRUE(RunUntil([&] { return !InSetPiece(*home) && !InSetPiece(*away); }, 8.0f))
        << TeamStateName(*home) << " | " << TeamStateName(*away);
    EXPECT_EQ(thrown.count, 1) << "the keeper put the ball back into play";
    EXPECT_TRUE(InOpenPlay(*home)) << TeamStateName(*home);
    EXPECT_TRUE(InOpenPlay(*away)) << TeamStateName(*away);
    EXPECT_TRUE(BallInPlay()) << "the clock ran on throughout";
    EXPECT_TRUE(TeamWarnings().empty()) << TeamWarnings();
}

TEST_F(SetPieceMatchTest, AWholeHalfNeverLeavesASideStuckInARestart) {
    // Every restart of a half, whatever comes up in play, is over well within this.
    constexpr float kLongestRestart = 20.0f;
    float inSetPiece[2] = {0, 0};
    float longest = 0.0f;
    std::string where;
    const auto halfOver = [&] {
        return ManagerMachine().IsCurrentState<matchstates::MatchOnMainState>() &&
               ManagerMachine().GetCurrentState<matchstates::MatchOnMainState>()->IsCurrentState<matchstates::MatchStoppedMainState>() &&
               match->manager().MatchStatus == MatchStatuses::HalfExhausted;
    };
    for (int frame = 0; frame < static_cast<int>(240.0f / matchtest::kFrame) && !halfOver(); ++frame) {
        match->Step();
        int side = 0;
        for (Team* team : {home, away}) {
            inSetPiece[side] = InSetPiece(*team) ? inSetPiece[side] + matchtest::kFrame : 0.0f;
            if (inSetPiece[side] > longest) {
                longest = inSetPiece[side];
                where = TeamStateName(*team);
            }
            ++side;
        }
        if (longest > kLongestRestart) break;
    }
    EXPECT_LE(longest, kLongestRestart) << "stuck in " << where;
    EXPECT_TRUE(halfOver()) << "the half never ended: " << TeamStateName(*home) << " | " << TeamStateName(*away);
    EXPECT_TRUE(TeamWarnings().empty()) << TeamWarnings();
}

} // namespace
} // namespace setpiecetest
