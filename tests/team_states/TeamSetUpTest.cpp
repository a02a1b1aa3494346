// The team's set-up: the formation copy, the eleven with their formation points, the substitutes,
// and the event wiring between team, players, ball and goalkeepers.
#include <gtest/gtest.h>

#include "TeamStatesScene.h"
#include "common/ActionUtility.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/data/Formation.h"
#include "game/data/InGameTeamDto.h"
#include "match/ai/team/InitMainState.h"
#include "match/ai/team/KickOffMainState.h"
#include "match/entities/Ball.h"
#include "match/entities/Shot.h"
#include "match/entities/SupportSpot.h"
#include "support/VectorNear.h"

namespace teamstatestest {
namespace {

using engine::Vec3;

using scenetest::Near;

// Adds nothing to the shared fixture. It only gives these tests their own suite name; the teams,
// the ball, the templates and the squad data come from TeamStatesTest.
class TeamSetUpTest : public TeamStatesTest {};

TEST_F(TeamSetUpTest, BuildsTheElevenFromThePlayersRootAndAnActiveCopyOfTheFormation) {
    StartTeams();

    for (Team* team : {home, away}) {
        SCOPED_TRACE(team->gameObject().name);
        Formation* formation = team->Formation();
        ASSERT_NE(formation, nullptr);
        // The templates are stored home first, away second. The pointer comparison below proves
        // the team works on its own copy, so moving its points leaves the template as it was.
        const Formation* source = templates[team == home ? 0 : 1];
        EXPECT_NE(formation, source);
        EXPECT_TRUE(formation->gameObject().activeInHierarchy());
        EXPECT_FALSE(source->gameObject().activeSelf()) << "the template itself is never switched on";
        EXPECT_EQ(formation->transform().parent(), team->RootFormations());

        ASSERT_EQ(team->Players.size(), static_cast<std::size_t>(kEleven));
        // Child order is the contract here: player k is paired with child k under each of the four
        // formation roots. Reordering the children of one root alone would give players somebody
        // else's points.
        for (int k = 0; k < kEleven; ++k) {
            const TeamPlayer& teamPlayer = *team->Players[k];
            EXPECT_EQ(teamPlayer.Player, team->RootPlayers()->GetChild(k)->gameObject().GetComponent<Player>());
            EXPECT_EQ(teamPlayer.AttackingHomePosition, formation->PositionsAttackingRoot()->GetChild(k));
            EXPECT_EQ(teamPlayer.DefendingHomePosition, formation->PositionsDefendingRoot()->GetChild(k));
            EXPECT_EQ(teamPlayer.CurrentHomePosition, formation->PositionsCurrentHomeRoot()->GetChild(k));
            EXPECT_EQ(teamPlayer.KickOffHomePosition, formation->PositionsKickOffRoot()->GetChild(k));
            // Compared as the same object, not as equal coordinates: the player holds the current
            // home point itself, so he follows when that point is moved.
            EXPECT_EQ(teamPlayer.Player->HomePosition(), teamPlayer.CurrentHomePosition);
            EXPECT_TRUE(teamPlayer.Player->gameObject().activeInHierarchy());
        }
    }
    // The copy takes the side's frame: the away side's points are the home side's turned half a turn.
    EXPECT_TRUE(Near(home->Players[3]->AttackingHomePosition->position(),
                     {FormationLines::X(3), 0, FormationLines::Attacking}));
    // Half a turn about the vertical axis negates both x and z, so a point at (x, 0, z) for home
    // lies at (-x, 0, -z) for away, with the same player index.
    EXPECT_TRUE(Near(away->Players[3]->AttackingHomePosition->position(),
                     {-FormationLines::X(3), 0, -FormationLines::Attacking}));
}

TEST_F(TeamSetUpTest, SquadMembersBeyondTheElevenAreTheSubstitutes) {
    StartTeams();

    const auto& squad = homeData->Players();
    // Substitutes keep the squad's order: the first is squad[11], the second squad[12]. The
    // subtraction is unsigned, so this check needs a squad of at least eleven.
    ASSERT_EQ(home->Substitues.size(), squad.size() - kEleven);
    for (std::size_t i = 0; i < home->Substitues.size(); ++i) EXPECT_EQ(home->Substitues[i], squad[kEleven + i]);
}

TEST_F(TeamSetUpTest, ReportsItsSetUpOnceWhenItIsComplete) {
    std::size_t playersWhenReported = 0;
    // Has to be attached before StartTeams, during which the report is expected. The callback
    // stores the player count at the moment of the report, so a report sent before the line-up is
    // filled shows up as a number below eleven.
    Listener<> onInit(home->OnInit, [&] { playersWhenReported = home->Players.size(); });

    StartTeams();
    // The extra frames give a repeated report the chance to show in the count.
    Frames(3);

    EXPECT_EQ(onInit.count, 1);
    EXPECT_EQ(playersWhenReported, static_cast<std::size_t>(kEleven));
    EXPECT_TRUE(TeamIn<team::InitMainState>(*home)) << "the team waits for its first kick-off message";
}

TEST_F(TeamSetUpTest, GivesEveryPlayerItsSideGoalsTeamMatesAndSupportSpots) {
    // Set on one side only and before StartTeams, because the set-up is what hands the flag on to
    // the players. Each player is then compared with his own team's flag.
    home->SetIsUserControlled(true);
    StartTeams();

    for (Team* team : {home, away}) {
        SCOPED_TRACE(team->gameObject().name);
        // Vector equality also compares order, so the team-mates must be listed in the same order
        // as Team::Players.
        std::vector<Player*> eleven;
        for (const auto& teamPlayer : team->Players) eleven.push_back(teamPlayer->Player);
        for (const auto& teamPlayer : team->Players) {
            const Player& player = *teamPlayer->Player;
            EXPECT_EQ(player.TeamGoal(), team->Goal());
            EXPECT_EQ(player.OppGoal(), Other(*team).Goal());
            EXPECT_EQ(player.TeamMembers(), eleven) << "the player himself and the goalkeeper included";
            // The spots' parent is switched off until the team attacks or defends; the list is whole.
            EXPECT_EQ(player.PlayerSupportSpots().size(), 2u);
            EXPECT_EQ(player.IsUserControlled(), team->IsUserControlled());
        }
    }
}

TEST_F(TeamSetUpTest, LearnsItsOpponentsWhenBothSidesAreSetUp) {
    StartTeams();
    // Empties the lists first, so that whatever is found afterwards was filled in by FinishInit
    // and not left over from StartTeams.
    for (const auto& teamPlayer : home->Players) teamPlayer->Player->SetOppositionMembers({});

    FinishInit();

    std::vector<Player*> opponents;
    for (const auto& teamPlayer : away->Players) opponents.push_back(teamPlayer->Player);
    for (const auto& teamPlayer : home->Players) EXPECT_EQ(teamPlayer->Player->OppositionMembers(), opponents);
}

// Each team event that the set-up binds to a raiser on every one of its players.
struct TeamToPlayerRelay {
    const char* name;
    // Pointers to members let one table name events without an object; the test applies them to
    // the home team and to its players.
    engine::Event<> Team::*teamEvent;
    engine::Event<> Player::*playerEvent;
};

TEST_F(TeamSetUpTest, TeamInstructionsReachEveryPlayer) {
    const TeamToPlayerRelay relays[] = {
        {"wait", &Team::OnInstructPlayersToWait, &Player::OnInstructedToWait},
        {"defend corner", &Team::OnDefendCornerKick, &Player::OnInstructedToDefendCornerKick},
        {"support corner", &Team::OnAttackCornerKick, &Player::OnInstructedToSupportCornerKick},
        {"gained possession", &Team::OnGainPossession, &Player::OnTeamGainedPossession},
        {"lost possession", &Team::OnLostPossession, &Player::OnTeamLostControl},
    };
    StartTeams();

    for (const TeamToPlayerRelay& relay : relays) {
        SCOPED_TRACE(relay.name);
        // Created anew for each relay, so the expected count of one belongs to that relay alone.
        PlayerListeners heard(*home, relay.playerEvent);
        ActionUtility::Invoke_Action(home->*relay.teamEvent);
        EXPECT_TRUE(heard.EachHeard(1));
    }
}

TEST_F(TeamSetUpTest, APlayerOnTheBallGivesHisTeamPossessionAndTheOtherTeamLosesIt) {
    StartTeams();
    Player* carrier = InField(*away, 6);
    Listener<> gained(away->OnGainPossession);
    Listener<> lost(home->OnLostPossession);

    // The player goes in twice: once as the event's argument, telling the team who has the ball,
    // and once as the owner of the event being raised. No frame is stepped, so the whole chain to
    // both teams has to run within this call.
    ActionUtility::Invoke_Action(carrier, carrier->OnControlBall);

    EXPECT_EQ(away->ControllingPlayer, carrier);
    EXPECT_EQ(gained.count, 1);
    EXPECT_EQ(lost.count, 1);
    EXPECT_EQ(home->ControllingPlayer, nullptr);
}

TEST_F(TeamSetUpTest, BallLaunchesReachBothTeamsWithTheirValues) {
    StartTeams();
    struct Launch {
        int count = 0;
        float flightTime = 0, velocity = 0;
        Vec3 from{}, to{};
        // The parameters come in the event's order: time, velocity, origin, target. Two floats and
        // two vectors stand side by side, so a swapped pair would still compile; the test sends
        // four different values to expose it.
        void Hit(float t, float v, Vec3 a, Vec3 b) {
            ++count;
            flightTime = t;
            velocity = v;
            from = a;
            to = b;
        }
    } heardByHome, heardByAway;
    home->OnBallLaunched.Add<&Launch::Hit>(&heardByHome);
    away->OnBallLaunched.Add<&Launch::Hit>(&heardByAway);

    ActionUtility::Invoke_Action(1.5f, 12.0f, Vec3{1, 0, 2}, Vec3{3, 0, 4}, ball->OnBallLaunched);

    for (const Launch* heard : {&heardByHome, &heardByAway}) {
        EXPECT_EQ(heard->count, 1);
        EXPECT_FLOAT_EQ(heard->flightTime, 1.5f);
        EXPECT_FLOAT_EQ(heard->velocity, 12.0f);
        EXPECT_TRUE(Near(heard->from, {1, 0, 2}));
        EXPECT_TRUE(Near(heard->to, {3, 0, 4}));
    }
    // The recorders are locals of this test while the teams belong to the fixture, so the handlers
    // must go before the recorders do. The checks above are EXPECTs, which do not return early, so
    // these lines are reached even when one fails.
    home->OnBallLaunched.Remove<&Launch::Hit>(&heardByHome);
    away->OnBallLaunched.Remove<&Launch::Hit>(&heardByAway);
}

TEST_F(TeamSetUpTest, OnlyTheGoalkeepersHearOfAShot) {
    StartTeams();
    Listener<const Shot&> homeKeeper(home->GoalKeeper()->OnShotTaken);
    Listener<const Shot&> awayKeeper(away->GoalKeeper()->OnShotTaken);
    // Outfield players have the same event, so binding it to them too would compile. This one
    // player stands as the sample that must stay silent.
    Listener<const Shot&> outfield(InField(*home, 4)->OnShotTaken);

    ActionUtility::Invoke_Action(Shot{}, ball->OnBallShot);

    EXPECT_EQ(homeKeeper.count, 1);
    EXPECT_EQ(awayKeeper.count, 1);
    EXPECT_EQ(outfield.count, 0);
}

TEST_F(TeamSetUpTest, AChaserWhoIsNotTheClosestIsCalledOffAndTheClosestSent) {
    StartTeams();
    Player* chaser = InField(*home, 7);
    Player* closest = InField(*home, 3);
    // One unit beside player 3 makes him the nearest. The ball has to be in place before the chase
    // is announced, because the team compares distances in response to that event.
    PutBall(closest->Position() + Vec3{1, 0, 0});
    Listener<> calledOff(chaser->OnIsNoLongerClosestPlayerToBall);
    Listener<> sent(closest->OnBecameTheClosestPlayerToBall);

    ActionUtility::Invoke_Action(chaser, chaser->OnChaseBall);
    EXPECT_EQ(calledOff.count, 1);
    EXPECT_EQ(sent.count, 1);

    // The closest player chasing himself is left alone.
    ActionUtility::Invoke_Action(closest, closest->OnChaseBall);
    // The count is cumulative: still 1 means the second announcement sent nothing new.
    EXPECT_EQ(sent.count, 1);
}

TEST_F(TeamSetUpTest, HearsOfEitherGoalkeeperTakingTheBallOnceSetUpIsOver) {
    StartTeams();
    FinishInit();
    Listener<> homeHears(home->OnGoalKeeperGainedBallControl);
    Listener<> awayHears(away->OnGoalKeeperGainedBallControl);

    ActionUtility::Invoke_Action(home->GoalKeeper()->OnGoalKeeperGainedControlOfBall);
    EXPECT_EQ(homeHears.count, 0) << "bound only when the team leaves its set-up";

    MessageKickOff();
    // Each keeper raises his event once and both teams listen to both keepers, hence two for each
    // side. A team bound only to its own keeper would hear one.
    ActionUtility::Invoke_Action(home->GoalKeeper()->OnGoalKeeperGainedControlOfBall);
    ActionUtility::Invoke_Action(away->GoalKeeper()->OnGoalKeeperGainedControlOfBall);

    EXPECT_EQ(homeHears.count, 2);
    EXPECT_EQ(awayHears.count, 2);
}

TEST_F(TeamSetUpTest, LeavesItsSetUpOnlyForTheKickOffMessage) {
    StartTeams();
    FinishInit();
    // Neither message may move the team out of its initial state, although both are raised after
    // the set-up has finished.
    home->Invoke_OnMessagedToStop();
    home->Invoke_OnMessagedToTakeCornerKick();
    EXPECT_TRUE(TeamIn<team::InitMainState>(*home));

    home->Invoke_OnMessagedToTakeKickOff();
    EXPECT_TRUE(TeamIn<team::KickOffMainState>(*home));

    // Its set-up handlers are gone: a second message does not start the kick-off over again.
    home->Invoke_OnMessagedToTakeKickOff();
    // The previous state tells the two cases apart: entering the kick-off again from the kick-off
    // would make KickOffMainState the previous one instead of InitMainState.
    EXPECT_TRUE(home->FSM->IsPreviousState<team::InitMainState>());
}

TEST_F(TeamSetUpTest, AMatchDayRecordWithoutAFormationPlaysTheSideTemplate) {
    // Cleared before StartTeams, when the formation is chosen. The team then falls back to the
    // side's template, and still plays on a copy of it.
    homeData->SetFormation(nullptr);
    StartTeams();

    ASSERT_NE(home->Formation(), nullptr);
    EXPECT_NE(home->Formation(), templates[0]);
    EXPECT_EQ(home->Players.size(), static_cast<std::size_t>(kEleven));
    EXPECT_TRUE(TeamWarnings().empty());
}

// A broken scene is reported in one line naming the team; the other side still sets itself up.
struct BrokenScene {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture; they reach the scene
    // only through the team and the template passed in.
    void (*breakIt)(Team& team, Formation& formationTemplate);
    const char* problem;
};

// Joins the scene fixture with gtest's parameter access, so each broken scene runs as a test of
// its own on a newly set up scene.
class BrokenSideTest : public TeamStatesTest, public ::testing::WithParamInterface<BrokenScene> {};

TEST_P(BrokenSideTest, IsReportedInOneLineAndDoesNotReportItsSetUp) {
    // The damage is done before StartTeams, so the set-up itself meets it. Only the home side and
    // its template are touched, which leaves away as the working side to compare with.
    GetParam().breakIt(*home, *templates[0]);
    Listener<> homeInit(home->OnInit);
    Listener<> awayInit(away->OnInit);

    StartTeams();

    EXPECT_EQ(homeInit.count, 0);
    EXPECT_EQ(awayInit.count, 1);
    const auto reported = TeamWarnings();
    // An ASSERT, because the lines below read reported[0], which does not exist if nothing was
    // reported.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("\"Home\" cannot line up"), std::string::npos) << reported[0];
    EXPECT_NE(reported[0].find(GetParam().problem), std::string::npos) << reported[0];
}

// The first scene detaches child 10, the eleventh player, leaving ten. Each problem text is a
// fragment searched for in the warning, so rewording the warning means changing it here too.
INSTANTIATE_TEST_SUITE_P(
    Scenes, BrokenSideTest,
    ::testing::Values(
        BrokenScene{"TenPlayers", [](Team& team, Formation&) { team.RootPlayers()->GetChild(10)->SetParent(nullptr); },
                    "fewer than eleven player objects"},
        BrokenScene{"NoFormationAnywhere",
                    [](Team& team, Formation& formationTemplate) {
                        // Both sources have to go: with only the record's formation cleared, the
                        // team would still line up from the side's template.
                        team.TeamData()->SetFormation(nullptr);
                        formationTemplate.transform().SetParent(nullptr);
                    },
                    "names no formation"}),
    [](const ::testing::TestParamInfo<BrokenScene>& info) { return std::string(info.param.name); });

} // namespace
} // namespace teamstatestest
