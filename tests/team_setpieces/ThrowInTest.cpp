// Throw-ins at team level: which side throws and who throws, how both sides line up, the waits, the
// instruction, and the way back to open play once the ball is thrown.
#include <gtest/gtest.h>

#include <cmath>

#include "SetPieceScene.h"
#include "common/ActionUtility.h"
#include "engine/scene/Transform.h"
#include "match/ai/infield/ControlBallMainState.h"
#include "match/ai/infield/GoToHomeMainState.h"
#include "match/ai/infield/InFieldPlayerFSM.h"
#include "match/ai/infield/ReceiveBallMainState.h"
#include "match/ai/infield/WaitMainState.h"
#include "match/ai/team/AttackMainState.h"
#include "match/ai/team/DefendMainState.h"
#include "match/ai/team/ThrowInMainState.h"
#include "match/ai/team/throwin/DefendThrowIn.h"
#include "match/ai/team/throwin/PrepareForThrowIn.h"
#include "match/ai/team/throwin/TakeThrowIn.h"
#include "match/entities/Ball.h"
#include "game/data/InGameTeamDto.h"

namespace setpiecetest {
namespace {

using engine::Vec3;
using team::DefendThrowIn;
using team::PrepareForThrowIn;
using team::TakeThrowIn;
using team::ThrowInMainState;

bool Near(const Vec3& a, const Vec3& b, float tolerance = 1e-3f) { return engine::Vector3::Distance(a, b) <= tolerance; }

// Drops the height, so that a point off the ground can be compared along the pitch.
Vec3 Flat(const Vec3& v) { return {v.x, 0, v.z}; }

// Whether the player looks along the ground at `point`.
bool Faces(const Player& player, const Vec3& point) {
    // The player must not stand on the point itself, or this direction is zero; the line-up test
    // therefore leaves out the thrower.
    const Vec3 to = Flat(point) - Flat(player.transform().position());
    return engine::Vector3::Angle(Flat(player.transform().forward()), to) < 0.5f;
}

// Stages a throw-in from open play, so StartPlay has to come first. Two things given to ThrowInAt
// settle who throws: the side that did not touch the ball last takes it, and the spot, seen in
// that side's own frame, picks its left or right taker.
class ThrowInTest : public SetPieceTest {
protected:
    // Play stops with the ball out at `where` after a touch by `toucher`, and the throw-in is ordered.
    void ThrowInAt(const Vec3& where, Player* toucher) {
        // Play stops first because StopPlay steps two frames; the touch and the ball's position
        // are set after them, just before the message goes out.
        StopPlay();
        LastTouch(toucher);
        PutBall(where);
        MessageThrowIn(where);
    }
    // The throwing side waits for its line-up and its thrower is told to throw.
    Player* UntilThrowerIsTold(Team& taking) {
        StepUntil([&] { return TeamIn<ThrowInMainState, TakeThrowIn>(taking); }, 1.0f);
        // The extra parentheses keep the comma between the template arguments from splitting the
        // macro's argument in two.
        EXPECT_TRUE((TeamIn<ThrowInMainState, TakeThrowIn>(taking)));
        Player* thrower = taking.ControllingPlayer;
        // Attached once the state is entered, so an instruction given on entry would be missed.
        // The limit below is 120 frames, which leaves room for the one-second wait of a match's
        // first throw-in.
        Listener<> told(thrower->OnInstructedToTakeThrowIn);
        StepUntil([&] { return told.count > 0; }, 2.0f);
        // Stepping stops on the first frame that raises the event, so a count of 2 would mean it
        // was raised twice within one frame.
        EXPECT_EQ(told.count, 1);
        return thrower;
    }
};

// One throw-in, described in the taking side's own frame so that the signs mean the same for home
// and away: negative x is the side's left line, positive x its right.
struct ThrowerCase {
    const char* name;
    int takingSide; // 0 home, 1 away
    Vec3 local;     // where the ball went out, in the taking side's frame
    int thrower;
    bool facesRight; // a quarter turn to the side's right (else to its left)
};

class ThrowerByTouchLine : public ThrowInTest, public ::testing::WithParamInterface<ThrowerCase> {};

// No frame is stepped after the message, so the checks show that the thrower is placed, turned and
// given the ball by the message itself. In HomeRightLine, x = 30.5 picks index 8, who must face
// along minus the side's right, back into the pitch.
TEST_P(ThrowerByTouchLine, TheSidesThrowerStandsWhereTheBallWentOutFacingIntoThePitch) {
    const ThrowerCase& c = GetParam();
    StartPlay();
    Team& taking = c.takingSide == 0 ? *home : *away;
    Team& other = Other(taking);
    const Vec3 where = InFrame(taking, c.local);
    ThrowInAt(where, At(other, 4));

    ASSERT_TRUE((TeamIn<ThrowInMainState, PrepareForThrowIn>(taking)));
    // Both sides go through the same preparing state; what sets them apart is the throw-in flag
    // and, on the side without it, a null thrower.
    ASSERT_TRUE((TeamIn<ThrowInMainState, PrepareForThrowIn>(other)));
    EXPECT_TRUE(taking.HasThrowIn);
    EXPECT_FALSE(other.HasThrowIn);

    Player* thrower = At(taking, c.thrower);
    EXPECT_EQ((SubState<ThrowInMainState, PrepareForThrowIn>(taking)->Thrower()), taking.Players[c.thrower].get());
    EXPECT_TRUE(Near(thrower->Position(), Flat(where)));
    const Vec3 right = taking.transform().right();
    EXPECT_TRUE(Near(thrower->transform().forward(), c.facesRight ? right : -right)) << "faces the wrong way";
    EXPECT_EQ(taking.ControllingPlayer, thrower);
    EXPECT_EQ(ball->CurrentOwner, thrower);
    EXPECT_EQ((SubState<ThrowInMainState, PrepareForThrowIn>(other)->Thrower()), nullptr);
}

// The touch lines lie 30 from the centre, so 30.5 is just over the line. The case names become
// part of the test names and must be unique, with only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Sides, ThrowerByTouchLine,
    ::testing::Values(ThrowerCase{"HomeLeftLine", 0, {-30.5f, 0, 10}, Takers::LeftThrowIn, true},
                      ThrowerCase{"HomeRightLine", 0, {30.5f, 0, -20}, Takers::RightThrowIn, false},
                      ThrowerCase{"AwayLeftLine", 1, {-30.5f, 0, -5}, Takers::LeftThrowIn, true},
                      ThrowerCase{"AwayRightLine", 1, {30.5f, 0, 30}, Takers::RightThrowIn, false},
                      // Dead on the side's centre line counts as its left.
                      ThrowerCase{"HomeCentreLine", 0, {0, 0, 0}, Takers::LeftThrowIn, true}),
    [](const ::testing::TestParamInfo<ThrowerCase>& info) { return std::string(info.param.name); });

TEST_F(ThrowInTest, BothSidesLineUpOnTheirHomePointsFacingTheBall) {
    StartPlay();
    // Out at the halfway line: the throwing side's homes are pushed up half way, the other side's
    // dropped back half way, which meet on the same line of each side's own frame.
    const Vec3 where = InFrame(*home, {30.5f, 0, 0});
    ThrowInAt(where, At(*away, 2));
    const Player* thrower = home->ControllingPlayer;
    for (Team* team : {home, away}) {
        SCOPED_TRACE(team->name());
        // Starts at 1 because index 0 is the goalkeeper, who is not checked against the outfield
        // line.
        for (int k = 1; k < kEleven; ++k) {
            const TeamPlayer& teamPlayer = *team->Players[k];
            // The thrower stands at the ball on the touch line, not on his home point.
            if (teamPlayer.Player == thrower) continue;
            const Vec3 expected = InFrame(*team, {FormationLines::X(k), 0, -10.0f});
            EXPECT_TRUE(Near(teamPlayer.CurrentHomePosition->position(), expected)) << teamPlayer.Player->name();
            EXPECT_TRUE(Near(teamPlayer.Player->Position(), expected)) << teamPlayer.Player->name();
            EXPECT_TRUE(Faces(*teamPlayer.Player, where)) << teamPlayer.Player->name();
        }
    }
}

TEST_F(ThrowInTest, TheThrowingSideWaitsLongerThanTheMarkingSideBeforeMovingOn) {
    StartPlay();
    ThrowInAt(InFrame(*home, {-30.5f, 0, 5}), At(*away, 2));
    // 0.1 s for the marking side, 0.3 s for the throwing side.
    Frames(5);
    // Five frames are 0.083 s, short of 0.1 s. The next check comes at seven, 0.117 s, because the
    // sixth lands on the limit itself, where float rounding could decide.
    EXPECT_TRUE((TeamIn<ThrowInMainState, PrepareForThrowIn>(*away)));
    Frames(2);
    EXPECT_TRUE((TeamIn<ThrowInMainState, DefendThrowIn>(*away)));
    EXPECT_TRUE((TeamIn<ThrowInMainState, PrepareForThrowIn>(*home)));
    Frames(10);
    // Seventeen frames in all, 0.283 s; three more make 0.333 s, past the 0.3 s wait, again
    // stepping over the exact limit at eighteen.
    EXPECT_TRUE((TeamIn<ThrowInMainState, PrepareForThrowIn>(*home)));
    Frames(3);
    EXPECT_TRUE((TeamIn<ThrowInMainState, TakeThrowIn>(*home)));
}

// Both throw-ins are played in one match, because the long wait depends on whether a throw-in came
// before; rebuilding the scene would make each of them the first.
TEST_F(ThrowInTest, OnlyTheFirstThrowInOfTheMatchWaitsASecondBeforeTheThrowerIsTold) {
    StartPlay();
    for (int throwIn = 0; throwIn < 2; ++throwIn) {
        SCOPED_TRACE(throwIn == 0 ? "first" : "second");
        ThrowInAt(InFrame(*home, {-30.5f, 0, 5}), At(*away, 2));
        StepUntil([&] { return TeamIn<ThrowInMainState, TakeThrowIn>(*home); }, 1.0f);
        Player* thrower = At(*home, Takers::LeftThrowIn);
        Listener<> told(thrower->OnInstructedToTakeThrowIn);
        const int frames = StepUntil([&] { return told.count > 0; }, 2.0f);
        ASSERT_EQ(told.count, 1);
        if (throwIn == 0) {
            EXPECT_NEAR(frames * kFrame, TakeThrowIn::FirstThrowInWait, 2 * kFrame);
        } else {
            // The listener is new in each round, so at least one frame has to pass: the second
            // instruction comes on the very first frame.
            EXPECT_LE(frames, 1);
        }
        Frames(30);
        EXPECT_EQ(told.count, 1) << "the thrower is told once";
        // Ends this throw-in, so that the next round again stops play out of open play.
        ActionUtility::Invoke_Action(thrower->OnTakeThrowIn);
        ASSERT_TRUE(TeamIn<team::AttackMainState>(*home));
    }
}

TEST_F(ThrowInTest, OnceThrownTheThrowingSideAttacksTheOtherDefendsAndOnlyTheReceiverKeepsOn) {
    StartPlay();
    ThrowInAt(InFrame(*home, {30.5f, 0, 12}), At(*away, 2));
    Player* thrower = UntilThrowerIsTold(*home);
    Listener<> reported(home->OnTakeThrowIn);
    Listener<> otherReported(away->OnTakeThrowIn);

    Player* receiver = At(*home, 5);
    ASSERT_TRUE(PlayerIn<infield::WaitMainState>(receiver));
    // Sent before the throw is reported, because the report is what sends the waiting players
    // home; a player already receiving has to be spared.
    ActionUtility::Invoke_Action(1.0f, InFrame(*home, {20, 0, 12}), receiver->OnInstructedToReceiveBall);
    ASSERT_TRUE(PlayerIn<infield::ReceiveBallMainState>(receiver));
    ActionUtility::Invoke_Action(thrower->OnTakeThrowIn);

    EXPECT_TRUE(TeamIn<team::AttackMainState>(*home));
    EXPECT_TRUE(TeamIn<team::DefendMainState>(*away));
    EXPECT_EQ(reported.count, 1);
    EXPECT_EQ(otherReported.count, 0);
    EXPECT_TRUE(PlayerIn<infield::ReceiveBallMainState>(receiver));
    for (Team* team : {home, away})
        for (int k = 1; k < kEleven; ++k) {
            Player* player = At(*team, k);
            // The thrower is checked with the rest: once his throw is reported he goes home too.
            if (player != receiver) EXPECT_TRUE(PlayerIn<infield::GoToHomeMainState>(player)) << player->ToString();
        }
    // A late report of the same throw changes nothing.
    ActionUtility::Invoke_Action(thrower->OnTakeThrowIn);
    EXPECT_EQ(reported.count, 1);
}

TEST_F(ThrowInTest, AThrowWonBeforeTheThrowerReportsItStillEndsTheThrowIn) {
    struct Case {
        const char* name;
        bool wonByThrowingSide;
    };
    for (const Case& c : {Case{"team-mate controls it", true}, Case{"opponent wins it", false}}) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once, so each case first takes that match down and
        // builds its own; the last one is left for the framework's closing TearDown.
        TearDown();
        SetUp();
        StartPlay();
        ThrowInAt(InFrame(*home, {-30.5f, 0, 0}), At(*away, 2));
        UntilThrowerIsTold(*home);
        Listener<> reported(home->OnTakeThrowIn);

        Team& winner = c.wonByThrowingSide ? *home : *away;
        Player* controller = At(winner, 6);
        // Puts the player on the ball directly while the thrower has reported nothing, so this
        // change of state has to be what ends the throw-in.
        controller->InFieldPlayerFSM()->ChangeState<infield::ControlBallMainState>();

        // The listener is on home, the side that took the throw-in, and expects its event even
        // when away wins the ball.
        EXPECT_EQ(reported.count, 1) << "the match manager hears that the throw-in is over";
        EXPECT_TRUE(TeamIn<team::AttackMainState>(winner));
        EXPECT_TRUE(TeamIn<team::DefendMainState>(Other(winner)));
        EXPECT_TRUE(PlayerIn<infield::ControlBallMainState>(controller)) << "the player on the ball keeps it";
    }
}

TEST_F(ThrowInTest, AThrowerBusyWhenTheWaitIsOverIsStoppedFirstAndThenTold) {
    StartPlay();
    ThrowInAt(InFrame(*home, {-30.5f, 0, 5}), At(*away, 2));
    Player* thrower = At(*home, Takers::LeftThrowIn);
    StepUntil([&] { return TeamIn<ThrowInMainState, TakeThrowIn>(*home); }, 1.0f);
    // Something sent him off meanwhile: he is no longer waiting for instructions.
    thrower->InFieldPlayerFSM()->ChangeState<infield::GoToHomeMainState>();
    // Attached after he is sent off, so the wait he was told to make when play stopped is not
    // counted.
    Listener<> toldToWait(thrower->OnInstructedToWait);
    Listener<> told(thrower->OnInstructedToTakeThrowIn);
    StepUntil([&] { return told.count > 0; }, 2.0f);
    // At least one, because he may be told to wait on more than one frame before he is ready; the
    // throw instruction itself must still come once.
    EXPECT_GE(toldToWait.count, 1);
    EXPECT_EQ(told.count, 1);
    EXPECT_FALSE(PlayerIn<infield::GoToHomeMainState>(thrower)) << "he took the instruction";
}

TEST_F(ThrowInTest, OnTheirAiTicksTheThrowingSideLooksForSupportAndTheOtherSideMarks) {
    StartPlay();
    ThrowInAt(InFrame(*home, {30.5f, 0, 0}), At(*away, 2));
    StepUntil([&] { return TeamIn<ThrowInMainState, TakeThrowIn>(*home); }, 1.0f);
    PlayerListeners noSpot(*home, &Player::OnNoSupportSpotFound);
    int threatsTracked = 0;
    // Holds the listeners until the test ends, so they are still attached when both sides tick.
    std::vector<std::unique_ptr<Listener<Player*>>> trackers;
    for (const auto& teamPlayer : away->Players)
        trackers.push_back(std::make_unique<Listener<Player*>>(teamPlayer->Player->OnTrackThreat,
                                                               [&] { ++threatsTracked; }));
    // One attacker stands right by a defender's home point: a threat for that defender to mark.
    At(*home, 5)->SetPosition(away->Players[5]->CurrentHomePosition->position() + Vec3{1, 0, 0});
    // The sides' own AI interval is 100 seconds, far longer than this test runs, so they are
    // ticked by hand.
    Tick(*home);
    Tick(*away);
    // The support spots are off during a restart, so far-off team-mates hear that there is no spot.
    EXPECT_GT(noSpot.Total(), 0);
    EXPECT_GT(threatsTracked, 0);
}

TEST_F(ThrowInTest, ATakerIndexThatIsNoOutfieldPlayerFallsBackToTheNearestOneWithOneWarning) {
    // 0 is the goalkeeper, 11 is one past the eleven although the squad of fourteen still has such
    // an index, and -1 is no index at all.
    for (const int badIndex : {0, 11, -1}) {
        SCOPED_TRACE(badIndex);
        TearDown();
        SetUp();
        // Has to follow SetUp, which builds new team data with the regular takers. Only the left
        // taker is changed, so the spot below lies on home's left line.
        home->TeamData()->SetLeftSideThrowInTake(badIndex);
        StartPlay();
        for (int throwIn = 0; throwIn < 2; ++throwIn) {
            const Vec3 where = InFrame(*home, {-30.5f, 0, 5});
            // The steps of ThrowInAt are written out because player 9 has to be moved between the
            // stop and the message; he ends up 1.5 from the spot. In the second round play is
            // stopped during the first throw-in, which nobody has reported as taken.
            StopPlay();
            LastTouch(At(*away, 2));
            // The player nearest the spot is clear of everybody else.
            At(*home, 9)->SetPosition(InFrame(*home, {-29, 0, 5}));
            PutBall(where);
            MessageThrowIn(where);
            EXPECT_EQ(home->ControllingPlayer, At(*home, 9));
            EXPECT_TRUE(Near(At(*home, 9)->Position(), Flat(where)));
        }
        int found = 0;
        for (const std::string& warning : warnings)
            if (warning.find("throw-in taker") != std::string::npos) ++found;
        // SetUp emptied the list, so the count covers this index alone: two fallbacks, one
        // warning.
        EXPECT_EQ(found, 1) << WarningText();
    }
}

} // namespace
} // namespace setpiecetest
