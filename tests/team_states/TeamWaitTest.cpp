// The team while play is stopped: the wait instruction, repeated until every player's machine waits,
// and the restart messages that lead out of it.
#include <gtest/gtest.h>

#include "TeamStatesScene.h"
#include "match/ai/goalkeeper/GoalKeeperFSM.h"
#include "match/ai/goalkeeper/InitMainState.h"
#include "match/ai/goalkeeper/WaitMainState.h"
#include "match/ai/infield/WaitMainState.h"
#include "match/ai/team/CornerKickMainState.h"
#include "match/ai/team/GoalKickMainState.h"
#include "match/ai/team/KickOffMainState.h"
#include "match/ai/team/ThrowInMainState.h"
#include "match/ai/team/WaitMainState.h"
#include "match/ai/team/kickoff/TakeKickOff.h"
#include "match/entities/Ball.h"

namespace teamstatestest {
namespace {

using engine::Vec3;

class TeamWaitTest : public TeamStatesTest {
protected:
    void SetUp() override {
        TeamStatesTest::SetUp();
        // Set after the base SetUp, which creates home, and before any test starts the teams, so
        // the flag is in place when they set themselves up.
        home->HasInitialKickOff = true;
    }

    // A keeper that never answers the wait instruction, whatever his machine does with it.
    void DeafKeeper(Team& team) {
        // Only the keeper's handler is taken off the event. The team still raises it, so a test
        // can count the instructions while KeeperTo alone decides which state the keeper is in.
        team.OnInstructPlayersToWait.Remove<&Player::Invoke_OnInstructedToWait>(team.GoalKeeper());
    }
    // InitMainState serves here simply as a state that is not the wait state.
    static void KeeperTo(Team& team, bool waiting) {
        GoalKeeperFSM* machine = team.GoalKeeper()->GoalKeeperFSM();
        if (waiting)
            machine->ChangeState<goalkeeper::WaitMainState>();
        else
            machine->ChangeState<goalkeeper::InitMainState>();
    }
};

TEST_F(TeamWaitTest, LeavingSetUpTellsEveryPlayerToWaitOnce) {
    StartTeams();
    FinishInit();
    // The listeners are attached after the set-up and before the message, so they count only what
    // the move out of set-up sends.
    PlayerListeners homeTold(*home, &Player::OnInstructedToWait);
    PlayerListeners awayTold(*away, &Player::OnInstructedToWait);

    MessageKickOff();
    // One instruction each after ten further frames shows that the team stops repeating itself
    // once its players wait.
    Frames(10);

    EXPECT_TRUE(homeTold.EachHeard(1));
    EXPECT_TRUE(awayTold.EachHeard(1));
    // The loop ends at 9 because the last of the eleven is the player Taker returns.
    for (int k = 1; k <= 9; ++k) EXPECT_TRUE(PlayerIn<infield::WaitMainState>(InField(*away, k))) << k;
}

TEST_F(TeamWaitTest, TheWaitInstructionRepeatsEveryFrameUntilEveryMachineWaits) {
    PlayKickOff();
    // Deafened only after the kick-off has been played, so the opening of the match runs with the
    // keeper's normal handlers.
    DeafKeeper(*home);
    // This counts how often the team raises the event, not how many players react, so a single
    // raise counts as 1 however many are listening.
    Listener<> told(home->OnInstructPlayersToWait);

    StopPlay();
    EXPECT_EQ(told.count, 1) << "once on entry";

    // Everybody waits: nothing more to say.
    KeeperTo(*home, true);
    // The counter is cleared after the keeper has been put into the wait state, so the zero below
    // covers three whole frames with everybody waiting.
    told.count = 0;
    Frames(3);
    EXPECT_EQ(told.count, 0);

    // A keeper who is not waiting is told every frame.
    KeeperTo(*home, false);
    Frames(3);
    EXPECT_EQ(told.count, 3);

    // An outfield player who is not waiting either: a second instruction in the same frame. He
    // answers the first, the keeper answers neither.
    told.count = 0;
    // Sending number 4 home takes him out of the wait state, so two players now fail to wait: he
    // and the keeper.
    InField(*home, 4)->Invoke_OnInstructedGoToHome();
    ASSERT_FALSE(PlayerIn<infield::WaitMainState>(InField(*home, 4)));
    Frames(1);
    EXPECT_EQ(told.count, 2);
    EXPECT_TRUE(PlayerIn<infield::WaitMainState>(InField(*home, 4)));
    Frames(1);
    // The first frame raised two instructions, one for each player not waiting. Number 4 answered,
    // so this frame adds only the keeper's: 2 + 1 = 3.
    EXPECT_EQ(told.count, 3);
}

TEST_F(TeamWaitTest, StoppingPlayClearsTheCornerAndGoalKickButNotTheThrowIn) {
    PlayKickOff();
    // All three flags are raised together, so one stop shows which of them the wait state clears
    // and which it leaves alone.
    home->HasCornerKick = home->HasGoalKick = home->HasThrowIn = true;

    StopPlay();

    EXPECT_FALSE(home->HasCornerKick);
    EXPECT_FALSE(home->HasGoalKick);
    EXPECT_TRUE(home->HasThrowIn);
}

// A restart message to both stopped teams: the side none of whose players touched the ball last
// takes it, and both sides go to the restart's state.
enum class LastTouch { Home, Away, Nobody };
// Selects the flag, the message and the expected state together, through the three helpers of
// RestartMessageTest.
enum class Restart { CornerKick, GoalKick, ThrowIn };

// One row of the table: who touched the ball last, and which sides should then hold the restart's
// flag. After a home touch homeTakes is false and awayTakes true; with no touch at all both are
// true, because each side judges only by its own players.
struct RestartCase {
    const char* name;
    Restart restart;
    LastTouch lastTouch;
    bool homeTakes;
    bool awayTakes;
};

class RestartMessageTest : public TeamWaitTest, public ::testing::WithParamInterface<RestartCase> {
protected:
    // Returns a reference, so the same helper sets the flag before the message and reads it
    // afterwards.
    static bool& Flag(Team& team, Restart restart) {
        switch (restart) {
        case Restart::CornerKick: return team.HasCornerKick;
        case Restart::GoalKick: return team.HasGoalKick;
        case Restart::ThrowIn: return team.HasThrowIn;
        }
        return team.HasThrowIn;
    }
    static void Message(Team& team, Restart restart) {
        switch (restart) {
        case Restart::CornerKick: team.Invoke_OnMessagedToTakeCornerKick(); break;
        case Restart::GoalKick: team.Invoke_OnMessagedToTakeGoalKick(); break;
        // The throw-in message alone carries a position.
        case Restart::ThrowIn: team.Invoke_OnMessagedToTakeKThrowIn({30, 0, 12}); break;
        }
    }
    static bool InRestartState(const Team& team, Restart restart) {
        switch (restart) {
        case Restart::CornerKick: return TeamIn<team::CornerKickMainState>(team);
        case Restart::GoalKick: return TeamIn<team::GoalKickMainState>(team);
        case Restart::ThrowIn: return TeamIn<team::ThrowInMainState>(team);
        }
        return false;
    }
};

TEST_P(RestartMessageTest, GoesToTheSideThatDidNotTouchTheBallLast) {
    const RestartCase& c = GetParam();
    PlayKickOff();
    // The teams have to be stopped first, since it is the wait state that listens for restart
    // messages.
    StopPlay();
    // Each flag starts on the opposite of what the message should make of it.
    Flag(*home, c.restart) = !c.homeTakes;
    Flag(*away, c.restart) = !c.awayTakes;
    // Number 7 stands for any player of his side; a null owner means that nobody has touched the
    // ball.
    ball->OwnerWithLastTouch = c.lastTouch == LastTouch::Home   ? InField(*home, 7)
                               : c.lastTouch == LastTouch::Away ? InField(*away, 7)
                                                                : nullptr;

    Message(*away, c.restart);
    Message(*home, c.restart);

    EXPECT_EQ(Flag(*home, c.restart), c.homeTakes);
    EXPECT_EQ(Flag(*away, c.restart), c.awayTakes);
    EXPECT_TRUE(InRestartState(*home, c.restart));
    EXPECT_TRUE(InRestartState(*away, c.restart));
}

// The last argument names each test after its row, so the names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Restarts, RestartMessageTest,
    ::testing::Values(RestartCase{"CornerAfterHomeTouch", Restart::CornerKick, LastTouch::Home, false, true},
                      RestartCase{"CornerAfterAwayTouch", Restart::CornerKick, LastTouch::Away, true, false},
                      RestartCase{"GoalKickAfterHomeTouch", Restart::GoalKick, LastTouch::Home, false, true},
                      RestartCase{"GoalKickAfterAwayTouch", Restart::GoalKick, LastTouch::Away, true, false},
                      RestartCase{"ThrowInAfterHomeTouch", Restart::ThrowIn, LastTouch::Home, false, true},
                      RestartCase{"ThrowInAfterAwayTouch", Restart::ThrowIn, LastTouch::Away, true, false},
                      RestartCase{"ThrowInUntouched", Restart::ThrowIn, LastTouch::Nobody, true, true},
                      RestartCase{"CornerUntouched", Restart::CornerKick, LastTouch::Nobody, true, true}),
    [](const ::testing::TestParamInfo<RestartCase>& info) { return std::string(info.param.name); });

TEST_F(TeamWaitTest, AThrowInMessageKeepsWhereTheBallWentOut) {
    PlayKickOff();
    StopPlay();

    home->Invoke_OnMessagedToTakeKThrowIn({30, 0, 12});

    EXPECT_EQ(home->CachedBallPosition, (Vec3{30, 0, 12}));
}

TEST_F(TeamWaitTest, OnceARestartHasBegunFurtherMessagesFindNobodyListening) {
    PlayKickOff();
    StopPlay();
    MessageKickOff();
    // The second kick-off message has taken home out of the wait state; without this check the
    // messages below could be ignored for some other reason.
    ASSERT_TRUE((TeamIn<team::KickOffMainState, team::TakeKickOff>(*home)));

    home->Invoke_OnMessagedToTakeCornerKick();
    home->Invoke_OnMessagedToTakeGoalKick();
    home->Invoke_OnMessagedToTakeKThrowIn({30, 0, 0});
    home->Invoke_OnMessagedToTakeKickOff();

    EXPECT_TRUE((TeamIn<team::KickOffMainState, team::TakeKickOff>(*home)));
    // The previous state is checked too, because a message that moved the machine away and back,
    // or entered the kick-off again, would end in the same state but no longer have the wait state
    // behind it.
    EXPECT_TRUE(home->FSM->IsPreviousState<team::WaitMainState>());
}

} // namespace
} // namespace teamstatestest
