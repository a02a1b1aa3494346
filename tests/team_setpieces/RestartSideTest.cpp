// Which side takes a restart. The match manager decides the kind of restart from the last touch (a
// corner when the defending side touched the ball last, a goal kick otherwise); the teams then decide
// between them who takes it, and exactly one of them always does.
#include <gtest/gtest.h>

#include "SetPieceScene.h"
#include "match/ai/team/CornerKickMainState.h"
#include "match/ai/team/GoalKickMainState.h"
#include "match/ai/team/ThrowInMainState.h"
#include "match/ai/team/cornerkick/DefendCornerKick.h"
#include "match/ai/team/cornerkick/TakeCornerKick.h"
#include "match/ai/team/goalkick/DefendGoalKick.h"
#include "match/ai/team/goalkick/TakeGoalKick.h"
#include "match/ai/team/throwin/DefendThrowIn.h"
#include "match/ai/team/throwin/TakeThrowIn.h"

namespace setpiecetest {
namespace {

using engine::Vec3;

enum class Restart { ThrowIn, GoalKick, CornerKick };
enum class Toucher { Home, Away, Nobody };

struct SideCase {
    const char* name;
    Restart restart;
    Toucher toucher;
    Vec3 where;       // world position where the ball went out
    int lineOwner;    // the side whose goal line it crossed (goal kicks and corners)
    int expectedTaker;
};

class RestartSide : public SetPieceTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(RestartSide, ExactlyOneSideTakesTheRestartAndTheOtherDefendsIt) {
    const SideCase& c = GetParam();
    StartPlay();
    StopPlay();
    Team* sides[] = {home, away};
    LastTouch(c.toucher == Toucher::Nobody ? nullptr : At(*sides[c.toucher == Toucher::Home ? 0 : 1], 6));
    PutBall(c.where);
    switch (c.restart) {
    case Restart::ThrowIn: MessageThrowIn(c.where); break;
    case Restart::GoalKick: MessageGoalKick(*sides[c.lineOwner], c.where); break;
    case Restart::CornerKick: MessageCornerKick(*sides[c.lineOwner], c.where); break;
    }
    Team& taking = *sides[c.expectedTaker];
    Team& other = Other(taking);
    // With a last touch the flags already say who takes it; without one both sides' flags are set
    // and the sides settle it between them.
    const bool touched = c.toucher != Toucher::Nobody;
    Seconds(0.5f);
    switch (c.restart) {
    case Restart::ThrowIn:
        EXPECT_TRUE(taking.HasThrowIn);
        EXPECT_EQ(other.HasThrowIn, !touched);
        EXPECT_TRUE((TeamIn<team::ThrowInMainState, team::TakeThrowIn>(taking)));
        EXPECT_TRUE((TeamIn<team::ThrowInMainState, team::DefendThrowIn>(other)));
        break;
    case Restart::GoalKick:
        EXPECT_TRUE(taking.HasGoalKick);
        EXPECT_EQ(other.HasGoalKick, !touched);
        EXPECT_TRUE((TeamIn<team::GoalKickMainState, team::TakeGoalKick>(taking)));
        EXPECT_TRUE((TeamIn<team::GoalKickMainState, team::DefendGoalKick>(other)));
        break;
    case Restart::CornerKick:
        EXPECT_TRUE(taking.HasCornerKick);
        EXPECT_EQ(other.HasCornerKick, !touched);
        EXPECT_TRUE((TeamIn<team::CornerKickMainState, team::TakeCornerKick>(taking)));
        EXPECT_TRUE((TeamIn<team::CornerKickMainState, team::DefendCornerKick>(other)));
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    LastTouch, RestartSide,
    ::testing::Values(
        SideCase{"ThrowInAfterHomeTouch", Restart::ThrowIn, Toucher::Home, {30.5f, 0, 10}, 0, 1},
        SideCase{"ThrowInAfterAwayTouch", Restart::ThrowIn, Toucher::Away, {-30.5f, 0, -10}, 0, 0},
        // Over the home goal line after an attacker's touch: the home side kicks it out.
        SideCase{"GoalKickAfterAttackersTouch", Restart::GoalKick, Toucher::Away, {-12, 0, -45.5f}, 0, 0},
        SideCase{"AwayGoalKickAfterAttackersTouch", Restart::GoalKick, Toucher::Home, {12, 0, 45.5f}, 1, 1},
        // Over the home goal line after a defender's touch: a corner for the away side.
        SideCase{"CornerAfterDefendersTouch", Restart::CornerKick, Toucher::Home, {-12, 0, -45.5f}, 0, 1},
        SideCase{"AwayCornerAfterDefendersTouch", Restart::CornerKick, Toucher::Away, {20, 0, 45.5f}, 1, 0},
        // Nobody has touched the ball yet: never both sides. A goal kick or throw-in goes to the side
        // nearer its own goal, a corner (the match manager never orders one then) to the attackers.
        SideCase{"GoalKickBeforeAnyTouch", Restart::GoalKick, Toucher::Nobody, {5, 0, 45.5f}, 1, 1},
        SideCase{"ThrowInBeforeAnyTouchInHomeHalf", Restart::ThrowIn, Toucher::Nobody, {30.5f, 0, -20}, 0, 0},
        SideCase{"ThrowInBeforeAnyTouchInAwayHalf", Restart::ThrowIn, Toucher::Nobody, {-30.5f, 0, 3}, 0, 1},
        SideCase{"CornerBeforeAnyTouch", Restart::CornerKick, Toucher::Nobody, {-12, 0, -45.5f}, 0, 1}),
    [](const ::testing::TestParamInfo<SideCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace setpiecetest
