// The whole match scene stepped for a few seconds of simulated time, as a headless match runs it.
#include "MatchSceneFixture.h"
#include "engine/physics/Rigidbody.h"
#include "game/data/InGameTeamDto.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/entities/Team.h"
#include "match/entities/TeamPlayer.h"
#include "match/management/MatchManager.h"
#include "game/data/Formation.h"

namespace scenetest {
namespace {

class MatchRun : public MatchSceneTest {};

TEST_F(MatchRun, TheBuiltSceneRunsWithoutAWarningAndTheBallStaysOnTheCentreSpot) {
    match->RunFor(4.0f);
    EXPECT_TRUE(match->warnings().empty()) << match->WarningText();
    EXPECT_TRUE(NearOnEveryAxis(match->ball().Position(), {0, 0.11f, 0}, 0.01f)) << Show(match->ball().Position());
    EXPECT_TRUE(match->ball().IsGrounded());
}

TEST_F(MatchRun, TheMatchManagerSetsBothTeamsUpWithoutAWarning) {
    ASSERT_TRUE(match->InitialiseMatch()) << match->manager().CurrentStateName();
    EXPECT_TRUE(match->warnings().empty()) << match->WarningText();
    for (int side : {0, 1}) {
        SCOPED_TRACE("side " + std::to_string(side));
        Team& team = match->team(side);
        EXPECT_TRUE(team.gameObject().activeInHierarchy());
        ASSERT_NE(team.TeamData(), nullptr);
        ASSERT_EQ(team.Players.size(), 11u);
        ASSERT_NE(team.Formation(), nullptr) << "the team's live copy of its formation";
        EXPECT_EQ(team.Formation()->transform().parent(), team.RootFormations());
        for (std::size_t i = 0; i < team.Players.size(); ++i) {
            Player* p = team.Players[i]->Player;
            EXPECT_EQ(p, match->players(side)[i]) << "team order is RootPlayers order";
            EXPECT_TRUE(p->gameObject().activeInHierarchy());
            EXPECT_EQ(p->Team(), &team);
            // The team hands over its values before the player's machine scales them on its first entry.
            EXPECT_GT(p->ActualSprintSpeed, p->ActualJogSpeed) << p->name() << " has his match values";
        }
    }
    EXPECT_NE(match->homeTeam().HasInitialKickOff, match->awayTeam().HasInitialKickOff);
}

TEST_F(MatchRun, APlayerFindsHisOwnPenaltyAreaByLookingStraightDown) {
    ASSERT_TRUE(match->InitialiseMatch());
    struct Spot {
        float x, zTowardsOwnGoal; // in the side's frame: distance from the halfway line towards the own goal
        bool inside;
    };
    const Spot spots[] = {{0, 40, true}, {-19.9f, 29, true}, {19.9f, 44.5f, true}, {20.4f, 35, false},
                          {0, 28.3f, false}, {0, 0, false}, {0, -40, false}};
    for (int side : {0, 1}) {
        Player& p = match->player(side, "InFieldPlayer (3)");
        const float own = side == 0 ? -1.0f : 1.0f;
        for (const Spot& s : spots) {
            p.SetPosition({s.x, 0, own * s.zTowardsOwnGoal});
            EXPECT_EQ(p.IsInsideMyTeamEighteenArea(), s.inside)
                << "side " << side << " at " << Show(p.Position());
        }
    }
}

TEST_F(MatchRun, AStartedMatchPlaysForAFewSecondsWithoutAWarning) {
    ASSERT_TRUE(match->StartMatch()) << match->manager().CurrentStateName();
    match->RunFor(8.0f);
    EXPECT_TRUE(match->warnings().empty()) << match->WarningText();
    EXPECT_NE(match->manager().CurrentStateName().find("MatchOnMainState"), std::string::npos)
        << match->manager().CurrentStateName();
    const engine::Vec3 ball = match->ball().Position();
    EXPECT_LT(std::abs(ball.x), 40.0f);
    EXPECT_LT(std::abs(ball.z), 55.0f);
}

TEST_F(MatchRun, ALooseBallRollsToRestOnTheGrass) {
    Ball& ball = match->ball();
    ball.SetPosition({0, 0.11f, 0});
    ball.Rigidbody->SetVelocity({0, 0, 6});
    match->RunFor(3.0f);
    EXPECT_TRUE(match->warnings().empty()) << match->WarningText();
    const engine::Vec3 at = ball.Position();
    EXPECT_NEAR(at.y, 0.11f, 0.01f);
    // The grass is found under the ball, so its rolling friction brings it to rest after a few metres
    // (air drag and the loose-ball damping alone would let it run much farther).
    EXPECT_GT(at.z, 1.0f);
    EXPECT_LT(at.z, 8.0f);
    EXPECT_TRUE(ball.IsGrounded());
    EXPECT_LT(engine::Vector3::Magnitude(ball.Rigidbody->velocity()), 0.01f);
}

} // namespace
} // namespace scenetest
