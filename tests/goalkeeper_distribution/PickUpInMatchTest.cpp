// The pick-up in the match as the game builds it: the home keeper takes a loose ball in his own
// area into his hands, his team turns to his throw, and he throws it to a team-mate once before
// play goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "fsm/IState.h"
#include "match/ai/goalkeeper/ChaseBallMainState.h"
#include "match/ai/goalkeeper/GoToHomeMainState.h"
#include "match/ai/goalkeeper/GoalKeeperFSM.h"
#include "match/ai/goalkeeper/IdleMainState.h"
#include "match/ai/goalkeeper/PutBallBackIntoPlayMainState.h"
#include "match/ai/team/CounterKickMainState.h"
#include "match/ai/team/TeamFSM.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/entities/Team.h"
#include "scenes/GameSetup.h"
#include "support/MatchHarness.h"

namespace distributiontest {
namespace {

using engine::Vec3;
using matchtest::MatchHarness;

// What the keeper tells his team, and every pass the home side is told is on its way.
struct KeeperWord {
    int gainedControl = 0;
    int putBack = 0;
    void GainedControl() { ++gainedControl; }
    void PutBack() { ++putBack; }
};

class PickUpInMatch : public ::testing::Test {
protected:
    void SetUp() override {
        match = std::make_unique<MatchHarness>();
        ASSERT_TRUE(match->StartMatch()) << match->WarningText();
        ASSERT_TRUE(RunUntil([&] { return BallInPlay(); }, 10.0f)) << "the match never kicked off";
        match->RunFor(2.0f);
        ASSERT_TRUE(RunUntil(
            [&] {
                return BallInPlay() && !match->homeTeam().GoalKeeper()->HasBall &&
                       !match->awayTeam().GoalKeeper()->HasBall;
            },
            20.0f));
        keeper = match->homeTeam().GoalKeeper();
        ASSERT_NE(keeper, nullptr);
    }
    void TearDown() override {
        match.reset();
        // The game's services outlive the harness; the scene tests here bring their own.
        GameSetup::Shutdown();
    }

    bool BallInPlay() const { return match->BallInPlay(); }
    bool RunUntil(const std::function<bool()>& done, float seconds) const { return match->RunUntil(done, seconds); }
    GoalKeeperFSM& KeeperMachine() const { return *keeper->GoalKeeperFSM(); }
    // The ball loose and still a step in front of the keeper, nobody on it.
    void LooseBallAtKeepersFeet() const {
        match->LetGoOfTheBall();
        Ball& ball = match->ball();
        const Vec3 at = keeper->Position();
        ball.SetPosition({at.x, 0.11f, at.z + 1.2f});
    }

    std::unique_ptr<MatchHarness> match;
    Player* keeper = nullptr;
};

TEST_F(PickUpInMatch, KeeperTakesTheBallInHisHandsAndThrowsItToATeamMateOnce) {
    LooseBallAtKeepersFeet();
    ASSERT_TRUE(keeper->IsInsideMyTeamEighteenArea()) << "keeper at z " << keeper->Position().z;
    KeeperWord word;
    keeper->OnGoalKeeperGainedControlOfBall.Add<&KeeperWord::GainedControl>(&word);
    keeper->OnPutBallBackIntoPlay.Add<&KeeperWord::PutBack>(&word);
    // What the team does for its nearest man to a loose ball.
    KeeperMachine().ChangeState<goalkeeper::ChaseBallMainState>();

    ASSERT_TRUE(RunUntil([&] { return keeper->HasBall; }, 2.0f)) << "he never reached the ball";
    EXPECT_EQ(word.gainedControl, 1);
    // His team turns to his throw while he gets up with the ball: it sends everyone home, him too,
    // and he finishes the pick-up.
    ASSERT_TRUE(RunUntil(
        [&] {
            EXPECT_FALSE(KeeperMachine().IsCurrentState<goalkeeper::GoToHomeMainState>());
            return KeeperMachine().IsCurrentState<goalkeeper::IdleMainState>();
        },
        2.0f))
        << "he never stood up with the ball: "
        << (KeeperMachine().CurrentState() ? KeeperMachine().CurrentState()->StateName() : "none");
    EXPECT_TRUE(keeper->HasBall);
    EXPECT_LT(engine::Vector3::Distance(match->ball().Position(), keeper->BallRightHand()->position()), 0.05f);
    EXPECT_TRUE(match->homeTeam().FSM->IsCurrentState<team::CounterKickMainState>())
        << match->homeTeam().FSM->CurrentState()->StateName();

    // The throw, once, to one of his own.
    ASSERT_TRUE(RunUntil([&] { return word.putBack > 0; }, 10.0f)) << "the keeper still holds the ball";
    auto* putBack = KeeperMachine().GetState<goalkeeper::PutBallBackIntoPlayMainState>();
    const auto& pass = putBack->GetState<goalkeeper::TakeCounterKick>()->PlannedPass();
    ASSERT_TRUE(pass.has_value());
    ASSERT_NE(pass->Receiver, nullptr);
    EXPECT_NE(pass->Receiver, keeper);
    EXPECT_EQ(pass->Receiver->hangiTakim, keeper->hangiTakim);
    EXPECT_FALSE(keeper->HasBall);
    EXPECT_FALSE(match->ball().Rigidbody->isKinematic());

    match->RunFor(3.0f);
    EXPECT_EQ(word.putBack, 1);
    EXPECT_EQ(word.gainedControl, 1);
    EXPECT_TRUE(BallInPlay());
    EXPECT_FALSE(match->homeTeam().FSM->IsCurrentState<team::CounterKickMainState>());
    keeper->OnGoalKeeperGainedControlOfBall.Remove<&KeeperWord::GainedControl>(&word);
    keeper->OnPutBallBackIntoPlay.Remove<&KeeperWord::PutBack>(&word);
    EXPECT_TRUE(match->warnings().empty()) << match->WarningText();
}

} // namespace
} // namespace distributiontest
