// Attack and defence: possession swaps the two, both send the players home on entry, the defence
// sends its closest player after the ball on its AI ticks, the attack makes sure somebody goes for a
// loose ball, and the home positions follow the ball once the first transition delay is over.
#include <gtest/gtest.h>

#include <algorithm>

#include "TeamStatesScene.h"
#include "common/ActionUtility.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/data/Formation.h"
#include "game/data/AttackTactic.h"
#include "game/data/DefendTactic.h"
#include "game/data/InGameTeamDto.h"
#include "match/ai/infield/ChaseBallMainState.h"
#include "match/ai/infield/InFieldPlayerFSM.h"
#include "match/ai/infield/PickOutThreatMainState.h"
#include "match/ai/infield/SupportAttackerMainState.h"
#include "match/ai/infield/GoToHomeMainState.h"
#include "match/ai/infield/TackledMainState.h"
#include "match/ai/infield/WaitMainState.h"
#include "match/ai/team/AttackMainState.h"
#include "match/ai/team/CounterKickMainState.h"
#include "match/ai/team/DefendMainState.h"
#include "match/ai/team/KickOffMainState.h"
#include "match/ai/team/WaitMainState.h"
#include "match/entities/Ball.h"
#include "support/VectorNear.h"

namespace teamstatestest {
namespace {

using engine::Vec3;

// The positions here are held to a millimetre.
::testing::AssertionResult Near(const Vec3& actual, const Vec3& expected) {
    return scenetest::Near(actual, expected, 1e-3f);
}

// Home kicks off, so home attacks and away defends when a test starts.
class PossessionTest : public TeamStatesTest {
protected:
    void SetUp() override {
        TeamStatesTest::SetUp();
        home->HasInitialKickOff = true;
    }

    static void GainsTheBall(Player* player) { ActionUtility::Invoke_Action(player, player->OnControlBall); }

    static team::AttackMainState& Attack(const Team& team) {
        return *team.FSM->GetState<team::AttackMainState>();
    }
    static team::DefendMainState& Defend(const Team& team) {
        return *team.FSM->GetState<team::DefendMainState>();
    }
    // Runs frames until the first transition delay of the state is over.
    static void WaitOutDelay(float delay) { Seconds(delay + 2 * kFrame); }

    static void KnockDown(Player* player) { player->InFieldPlayerFSM()->ChangeState<infield::TackledMainState>(); }
};

TEST_F(PossessionTest, AttackAndDefendSendEveryPlayerHomeAndSwitchTheSupportSpotsOn) {
    LineUpForKickOff();
    PlayerListeners homeSent(*home, &Player::OnInstructedToGoToHome);
    PlayerListeners awaySent(*away, &Player::OnInstructedToGoToHome);
    TakerKicksOff(*home);

    ASSERT_TRUE(TeamIn<team::AttackMainState>(*home));
    ASSERT_TRUE(TeamIn<team::DefendMainState>(*away));
    EXPECT_TRUE(homeSent.EachHeard(1));
    EXPECT_TRUE(awaySent.EachHeard(1));
    EXPECT_TRUE(home->PlayerSupportSpots()->activeSelf());
    EXPECT_TRUE(away->PlayerSupportSpots()->activeSelf());
    // Players answer by going home (the goalkeeper has its own machine).
    EXPECT_TRUE(PlayerIn<infield::GoToHomeMainState>(InField(*away, 4)));
}

TEST_F(PossessionTest, APlayerTakingTheBallSwapsAttackAndDefence) {
    PlayKickOff();
    PlayerListeners homeSent(*home, &Player::OnInstructedToGoToHome);
    PlayerListeners awaySent(*away, &Player::OnInstructedToGoToHome);

    GainsTheBall(InField(*away, 5));
    EXPECT_TRUE(TeamIn<team::AttackMainState>(*away));
    EXPECT_TRUE(TeamIn<team::DefendMainState>(*home));
    EXPECT_EQ(away->ControllingPlayer, InField(*away, 5));
    EXPECT_TRUE(homeSent.EachHeard(1));
    EXPECT_TRUE(awaySent.EachHeard(1));

    GainsTheBall(InField(*home, 2));
    EXPECT_TRUE(TeamIn<team::AttackMainState>(*home));
    EXPECT_TRUE(TeamIn<team::DefendMainState>(*away));
    EXPECT_TRUE(homeSent.EachHeard(2));
    EXPECT_TRUE(awaySent.EachHeard(2));

    // A team-mate taking over the ball is no change of possession.
    GainsTheBall(InField(*home, 8));
    EXPECT_TRUE(homeSent.EachHeard(2));
    EXPECT_EQ(home->ControllingPlayer, InField(*home, 8));
}

TEST_F(PossessionTest, TheAttackPutsTheFormationBackWhereItWasWhenItEnds) {
    PlayKickOff();
    const Vec3 entered = home->Formation()->transform().position();
    home->Formation()->transform().SetPosition(entered + Vec3{3, 0, 6});

    GainsTheBall(InField(*away, 5));

    EXPECT_TRUE(Near(home->Formation()->transform().position(), entered));
}

TEST_F(PossessionTest, StoppingPlaySendsBothSidesToWaitAndSwitchesTheSupportSpotsOff) {
    PlayKickOff();
    PlayerListeners homeTold(*home, &Player::OnInstructedToWait);

    StopPlay();

    EXPECT_TRUE(TeamIn<team::WaitMainState>(*home));
    EXPECT_TRUE(TeamIn<team::WaitMainState>(*away));
    EXPECT_FALSE(home->PlayerSupportSpots()->activeSelf());
    EXPECT_FALSE(away->PlayerSupportSpots()->activeSelf());
    EXPECT_TRUE(homeTold.EachHeard(1));
    EXPECT_TRUE(PlayerIn<infield::WaitMainState>(InField(*home, 6)));

    // Neither attack nor defence is listening any more.
    GainsTheBall(InField(*away, 5));
    EXPECT_TRUE(TeamIn<team::WaitMainState>(*home));
    EXPECT_TRUE(TeamIn<team::WaitMainState>(*away));
}

TEST_F(PossessionTest, AGoalkeeperWithTheBallStartsACounterKickForBothSides) {
    PlayKickOff();

    ActionUtility::Invoke_Action(away->GoalKeeper()->OnGoalKeeperGainedControlOfBall);

    ASSERT_TRUE(TeamIn<team::CounterKickMainState>(*home));
    ASSERT_TRUE(TeamIn<team::CounterKickMainState>(*away));
    // The defending side is the keeper's own.
    EXPECT_FALSE(home->FSM->GetState<team::CounterKickMainState>()->GoalKeeperHasBall);
    EXPECT_TRUE(away->FSM->GetState<team::CounterKickMainState>()->GoalKeeperHasBall);
}

TEST_F(PossessionTest, TheDefenceSendsItsClosestPlayerAfterTheBallOnItsTicks) {
    PlayKickOff();
    WaitOutDelay(Defend(*away).WaitTime());
    ASSERT_TRUE(Defend(*away).CanDefend());
    Player* first = InField(*away, 4);
    Player* second = InField(*away, 8);
    Listener<> firstSent(first->OnBecameTheClosestPlayerToBall);
    Listener<> firstCalledOff(first->OnIsNoLongerClosestPlayerToBall);
    Listener<> secondSent(second->OnBecameTheClosestPlayerToBall);
    PlayerListeners anySent(*away, &Player::OnBecameTheClosestPlayerToBall);

    PutBall(first->Position() + Vec3{0, 0, 7});
    Tick(*away);
    EXPECT_EQ(firstSent.count, 1);
    EXPECT_EQ(anySent.Total(), 1);
    EXPECT_EQ(Defend(*away).ClosestPlayerToBall()->Player, first);
    ASSERT_TRUE(PlayerIn<infield::ChaseBallMainState>(first)) << "he answers by chasing";

    // Still the closest and already chasing: nothing to say.
    Tick(*away);
    EXPECT_EQ(anySent.Total(), 1);

    // Somebody else is nearer now.
    PutBall(second->Position() + Vec3{0, 0, 7});
    Tick(*away);
    EXPECT_EQ(firstCalledOff.count, 1);
    EXPECT_EQ(secondSent.count, 1);

    // The closest one dropped out of chasing: he is told again.
    second->Invoke_OnInstructedToWait();
    ASSERT_FALSE(PlayerIn<infield::ChaseBallMainState>(second));
    Tick(*away);
    EXPECT_EQ(secondSent.count, 2);
    EXPECT_EQ(firstCalledOff.count, 1);
}

TEST_F(PossessionTest, WithEveryOutfieldPlayerDownTheDefenceSendsNobody) {
    PlayKickOff();
    WaitOutDelay(Defend(*away).WaitTime());
    Player* first = InField(*away, 4);
    PutBall(first->Position() + Vec3{0, 0, 7});
    Tick(*away);
    Listener<> calledOff(first->OnIsNoLongerClosestPlayerToBall);
    for (int k = 1; k <= 10; ++k) KnockDown(InField(*away, k));
    PlayerListeners anySent(*away, &Player::OnBecameTheClosestPlayerToBall);

    Tick(*away);
    EXPECT_EQ(calledOff.count, 1);
    EXPECT_EQ(anySent.Total(), 0);
    EXPECT_EQ(Defend(*away).ClosestPlayerToBall(), nullptr);

    // The first one back on his feet is sent.
    Player* up = InField(*away, 9);
    up->InFieldPlayerFSM()->ChangeState<infield::WaitMainState>();
    Tick(*away);
    EXPECT_EQ(anySent.Total(), 1);
    EXPECT_EQ(Defend(*away).ClosestPlayerToBall()->Player, up);
    EXPECT_TRUE(TeamWarnings().empty());
}

TEST_F(PossessionTest, TheAttackSendsTheClosestPlayerToALooseBallAndMakesHimTheOneOnIt) {
    PlayKickOff();
    Player* nearest = InField(*home, 6);
    PutBall(nearest->Position() + Vec3{0, 0, -6});
    // The kick-off pass is forgotten: this ball is loose, on its way to nobody.
    home->ReceivingPlayer = nullptr;
    ASSERT_EQ(home->ControllingPlayer, nullptr);

    Tick(*home);
    EXPECT_EQ(home->ControllingPlayer, nearest);
    EXPECT_TRUE(PlayerIn<infield::ChaseBallMainState>(nearest));

    // With a player on the ball nobody else is sent, however close.
    Player* other = InField(*home, 2);
    PutBall(other->Position() + Vec3{0, 0, 1});
    Tick(*home);
    EXPECT_EQ(home->ControllingPlayer, nearest);
    EXPECT_FALSE(PlayerIn<infield::ChaseBallMainState>(other));

    // Nor while a pass is on its way to somebody.
    home->ControllingPlayer = nullptr;
    home->ReceivingPlayer = InField(*home, 9);
    Tick(*home);
    EXPECT_EQ(home->ControllingPlayer, nullptr);
    EXPECT_FALSE(PlayerIn<infield::ChaseBallMainState>(other));
}

TEST_F(PossessionTest, WithEveryOutfieldPlayerDownTheAttackSendsNobody) {
    PlayKickOff();
    for (int k = 1; k <= 10; ++k) KnockDown(InField(*home, k));

    Tick(*home);

    EXPECT_EQ(home->ControllingPlayer, nullptr);
    EXPECT_TRUE(TeamWarnings().empty());
}

// Where the ball is, and where the home positions go: the attacking side blends from its defending
// points (ball at its own goal) to its attacking points (ball a pitch length away); the defending
// side from its attacking points (ball at the other goal) to its defending points.
struct BallPlace {
    const char* name;
    float ballZ;
    float attackingShare; // of the way from defending to attacking point, for the home side attacking
};

class HomePositionsFollowTheBallTest : public PossessionTest, public ::testing::WithParamInterface<BallPlace> {};

TEST_P(HomePositionsFollowTheBallTest, OnTicksAfterTheFirstDelay) {
    PlayKickOff();
    const BallPlace& place = GetParam();
    // Somebody is on the ball, so no attacker runs off with it while the delay runs out.
    home->ControllingPlayer = InField(*home, 1);
    PutBall({0, 0, place.ballZ});
    const auto current = [](const Team& team, int k) { return team.Players[k]->CurrentHomePosition->position(); };
    const Vec3 homeBefore = current(*home, 3);
    const Vec3 awayBefore = current(*away, 3);

    // Before the delay is over the ticks leave the home positions alone.
    Tick(*home);
    Tick(*away);
    ASSERT_FALSE(Attack(*home).CanAttack());
    ASSERT_FALSE(Defend(*away).CanDefend());
    EXPECT_TRUE(Near(current(*home, 3), homeBefore));
    EXPECT_TRUE(Near(current(*away, 3), awayBefore));

    WaitOutDelay(std::max(Attack(*home).WaitTime(), Defend(*away).WaitTime()) + 0.3f);
    Tick(*home);
    Tick(*away);

    // Both blends are measured from the home goal: the nearer the ball to the away goal, the farther up
    // the home side and the deeper the away side.
    const float t = place.attackingShare;
    const float x = FormationLines::X(3);
    const float homeZ = FormationLines::Defending + (FormationLines::Attacking - FormationLines::Defending) * t;
    const float awayZ = FormationLines::Attacking + (FormationLines::Defending - FormationLines::Attacking) * t;
    EXPECT_TRUE(Near(current(*home, 3), {x, 0, homeZ}));
    EXPECT_TRUE(Near(current(*away, 3), {-x, 0, -awayZ}));
}

INSTANTIATE_TEST_SUITE_P(Ball, HomePositionsFollowTheBallTest,
                         ::testing::Values(BallPlace{"AtTheHomeGoal", -45.0f, 0.0f},
                                           BallPlace{"BehindTheHomeGoal", -50.0f, 0.0f},
                                           BallPlace{"OnTheCentreSpot", 0.0f, 0.5f},
                                           BallPlace{"NearTheAwayGoal", 36.0f, 0.9f},
                                           BallPlace{"BehindTheAwayGoal", 50.0f, 1.0f}),
                         [](const ::testing::TestParamInfo<BallPlace>& info) { return std::string(info.param.name); });

TEST_F(PossessionTest, OnlyTheFirstAttackAndTheFirstDefenceWaitBeforeActing) {
    PlayKickOff();
    const float attackDelay = Attack(*home).WaitTime();
    const float defendDelay = Defend(*away).WaitTime();
    // Between 0.1 s and the tactics' transition speed (0.3 s).
    EXPECT_GE(attackDelay, 0.1f);
    EXPECT_LE(attackDelay, 0.3f);
    EXPECT_GE(defendDelay, 0.1f);
    EXPECT_LE(defendDelay, 0.3f);
    WaitOutDelay(std::max(attackDelay, defendDelay));
    ASSERT_TRUE(Attack(*home).CanAttack());
    ASSERT_TRUE(Defend(*away).CanDefend());

    // Away wins the ball and then loses it again: each side enters both states a second time.
    GainsTheBall(InField(*away, 5));
    GainsTheBall(InField(*home, 5));
    ASSERT_TRUE(TeamIn<team::DefendMainState>(*away));
    ASSERT_TRUE(TeamIn<team::AttackMainState>(*home));
    EXPECT_TRUE(Defend(*away).CanDefend());
    EXPECT_TRUE(Attack(*home).CanAttack());
    // Home's first defence and away's first attack had their own delay, not yet over.
    EXPECT_FALSE(Defend(*home).CanDefend());
    EXPECT_FALSE(Attack(*away).CanAttack());

    // The defence acts on its very first tick.
    Player* nearest = InField(*away, 7);
    PutBall(nearest->Position() + Vec3{0, 0, 7});
    Listener<> sent(nearest->OnBecameTheClosestPlayerToBall);
    Tick(*away);
    EXPECT_EQ(sent.count, 1);
}

} // namespace
} // namespace teamstatestest

namespace teamstatestest {
namespace {

int PlayersIn(const Team& team, bool supporting) {
    int count = 0;
    for (const auto& teamPlayer : team.Players) {
        const InFieldPlayerFSM* machine = teamPlayer->Player->InFieldPlayerFSM();
        if (!machine) continue;
        count += supporting ? machine->IsCurrentState<infield::SupportAttackerMainState>()
                            : machine->IsCurrentState<infield::PickOutThreatMainState>();
    }
    return count;
}

// Off the ball in open play: with the tactics' fields off the attack and the defence only move the
// shape (support and marking are for throw-ins); with them on, the other side marks.
TEST_F(PossessionTest, SupportAndMarkingInOpenPlayFollowTheTactics) {
    for (const bool fuller : {false, true}) {
        SCOPED_TRACE(fuller ? "tactics on" : "tactics off");
        TearDown();
        SetUp();
        home->TeamData()->AttackTactic()->SetSupportInOpenPlay(fuller);
        away->TeamData()->DefendTactic()->SetMarkInOpenPlay(fuller);
        PlayKickOff();
        WaitOutDelay(std::max(Attack(*home).WaitTime(), Defend(*away).WaitTime()));
        // Beside the team-mate at (10, -5), whose spot at (10, 0) is a pass away.
        Player* carrier = InField(*home, 8);
        GainsTheBall(carrier);
        PutBall(carrier->Position() + Vec3{0, 0, 1});
        ASSERT_TRUE(TeamIn<team::AttackMainState>(*home));
        ASSERT_EQ(home->ControllingPlayer, carrier);
        for (int tick = 0; tick < 3; ++tick) {
            Tick(*home);
            Tick(*away);
        }
        if (fuller) {
            // The defenders pick up the opponents off the ball (support in open play is measured in
            // whole matches, where the side has the pitch's grid of spots).
            EXPECT_GT(PlayersIn(*away, false), 0);
        } else {
            EXPECT_EQ(PlayersIn(*home, true), 0);
            EXPECT_EQ(PlayersIn(*away, false), 0);
        }
    }
}

} // namespace
} // namespace teamstatestest

namespace teamstatestest {
namespace {

// The user's side keeps its chaser, so the control marker stays on one man, until another is
// nearer the ball by more than the margin.
TEST_F(PossessionTest, WithAChaserMarginTheDefenceKeepsItsChaserUntilAnotherIsClearlyCloser) {
    away->SetChaserSwitchMargin(1.5f);
    PlayKickOff();
    WaitOutDelay(Defend(*away).WaitTime());
    Player* first = InField(*away, 4);
    Player* second = InField(*away, 5);
    Listener<> firstCalledOff(first->OnIsNoLongerClosestPlayerToBall);
    Listener<> secondSent(second->OnBecameTheClosestPlayerToBall);
    const Vec3 a = first->Position();
    const Vec3 b = second->Position();
    const auto ballAt = [&](float share) { PutBall(a + (b - a) * share + Vec3{0, 0, 3}); };

    ballAt(0.0f);
    Tick(*away);
    ASSERT_EQ(Defend(*away).ClosestPlayerToBall()->Player, first);
    struct Step {
        float share;     // of the way from the first towards the second
        bool switched;
    };
    const float gap = engine::Vector3::Distance(a, b);
    ASSERT_NEAR(gap, 5.0f, 1e-3f);
    // Past the midpoint, 3 m out from the line between them (they stand 5 m apart): up to about 1.3 m
    // nearer the second the first keeps the ball; about 1.8 m nearer, it goes over.
    for (const Step& step : {Step{0.5f + 0.25f / gap, false}, Step{0.5f + 1.0f / gap, false}, Step{0.5f + 1.5f / gap, true}}) {
        ballAt(step.share);
        Tick(*away);
        EXPECT_EQ(Defend(*away).ClosestPlayerToBall()->Player, step.switched ? second : first) << step.share;
    }
    EXPECT_EQ(firstCalledOff.count, 1);
    EXPECT_EQ(secondSent.count, 1);
}

} // namespace
} // namespace teamstatestest
