// Team management: the choices on the user's team record, and those choices taken into a running
// match at half time.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/data/AttackTactic.h"
#include "game/data/Formation.h"
#include "game/data/InGameTeamDto.h"
#include "game/data/TeamDto.h"
#include "game/data/files/GameData.h"
#include "game/matchday/MatchDaySetup.h"
#include "game/matchday/TeamManagement.h"
#include "game/matchday/TeamManagementInMatch.h"
#include "match/entities/Player.h"
#include "match/entities/Team.h"
#include "match/entities/TeamPlayer.h"
#include "match/management/MatchManager.h"
#include "match/management/states/matchon/ExhaustHalf.h"
#include "scenes/FormationTemplates.h"
#include "scenes/GameSetup.h"
#include "support/EventListener.h"
#include "support/MatchHarness.h"

namespace {

using namespace TeamManagement;

// Three steps forward lead back to the start: Fast, Normal, Slow, then Fast again. The previous
// step is the exact reverse, so both ends of the order are covered in both directions.
TEST(TeamManagementChoices, TacticsStepInDeclarationOrderAndWrapRound) {
    struct AttackCase {
        AttackTypeEnum from, next, previous;
    };
    for (const AttackCase& c : {AttackCase{AttackTypeEnum::Fast, AttackTypeEnum::Normal, AttackTypeEnum::Slow},
                                AttackCase{AttackTypeEnum::Normal, AttackTypeEnum::Slow, AttackTypeEnum::Fast},
                                AttackCase{AttackTypeEnum::Slow, AttackTypeEnum::Fast, AttackTypeEnum::Normal}}) {
        EXPECT_EQ(NextAttackType(c.from), c.next);
        EXPECT_EQ(PreviousAttackType(c.from), c.previous);
    }
    // Defence cycles as Deep, High, Normal and back to Deep.
    struct DefenceCase {
        DefenceTypeEnum from, next, previous;
    };
    for (const DefenceCase& c : {DefenceCase{DefenceTypeEnum::Deep, DefenceTypeEnum::High, DefenceTypeEnum::Normal},
                                 DefenceCase{DefenceTypeEnum::High, DefenceTypeEnum::Normal, DefenceTypeEnum::Deep},
                                 DefenceCase{DefenceTypeEnum::Normal, DefenceTypeEnum::Deep, DefenceTypeEnum::High}}) {
        EXPECT_EQ(NextDefenceType(c.from), c.next);
        EXPECT_EQ(PreviousDefenceType(c.from), c.previous);
    }
}

TEST(TeamManagementChoices, TheRecordTakesTheChoices) {
    TeamDto team;
    // Both start values sit at an end of their order, so the first pair of steps has to wrap: Slow
    // goes on to Fast and Deep goes back to Normal. The opposite pair then returns to the start.
    team.SetAttackType(AttackTypeEnum::Slow);
    team.SetDefenceType(DefenceTypeEnum::Deep);
    NextAttackTactic(team);
    PreviousDefenceTactic(team);
    EXPECT_EQ(team.AttackType(), AttackTypeEnum::Fast);
    EXPECT_EQ(team.DefenceType(), DefenceTypeEnum::Normal);
    PreviousAttackTactic(team);
    NextDefenceTactic(team);
    EXPECT_EQ(team.AttackType(), AttackTypeEnum::Slow);
    EXPECT_EQ(team.DefenceType(), DefenceTypeEnum::Deep);

    // A valid id is taken first, so the rejected ids below have a known value to leave in place.
    // Matching is exact: the empty id, another case, a trailing space and the digit form are all
    // refused.
    EXPECT_TRUE(ChooseFormation(team, "FourThreeThree"));
    EXPECT_EQ(team.FormationType(), FormationTypeEnum::FourThreeThree);
    // An item id that is no formation leaves the record alone.
    for (const char* bad : {"", "fourthreethree", "FourThreeThree ", "4-4-2"}) {
        EXPECT_FALSE(ChooseFormation(team, bad)) << bad;
        EXPECT_EQ(team.FormationType(), FormationTypeEnum::FourThreeThree);
    }
}

class HalfTimeTeamManagement : public ::testing::Test {
protected:
    matchtest::MatchHarness harness;
};

TEST_F(HalfTimeTeamManagement, TheSecondHalfIsPlayedInTheNewFormationAndTactic) {
    ASSERT_TRUE(harness.StartMatch()) << harness.WarningText();
    const GameData& data = GameSetup::Data();
    Team& home = harness.homeTeam();
    // The match has to begin in another formation than the one chosen later, or the checks at the
    // end could pass with nothing applied.
    ASSERT_EQ(home.Formation()->FormationType(), FormationTypeEnum::FourFourTwo);
    // The listener is attached before the clock runs, so that the half-time event cannot be
    // missed.
    const scenetest::Listener<std::string> halfTime(harness.manager().OnEnterHalfTimeState);
    ASSERT_TRUE(harness.RunUntil([&] { return halfTime.count == 1; }, 240.0f)) << harness.manager().CurrentStateName();

    // The user's record, changed as the screen would; a copy, so the shared table stays as shipped.
    TeamDto user = *data.teams[0];
    ASSERT_TRUE(ChooseFormation(user, "FourThreeThree"));
    // The old attack type is kept to prove that the step really changed the record; otherwise the
    // tactic check below would show nothing.
    const AttackTypeEnum before = user.AttackType();
    NextAttackTactic(user);
    ASSERT_NE(user.AttackType(), before);
    // Ratings the record carries now, so the recomputed values can be told from the old ones.
    for (std::size_t i = 0; i < user.Players().size(); ++i) {
        // Players are held through shared pointers, so each one is cloned and its slot replaced.
        // Writing through the existing pointer could change the ratings in the shared table as
        // well.
        auto changed = std::make_shared<PlayerDto>(*user.Players()[i]);
        // Speed and power rise with the index, so a rating given to the wrong player shows up:
        // player 0 gets speed 0.50 and power 0.60, player 10 gets 0.70 and 0.70.
        changed->SetSpeed(0.5f + 0.02f * static_cast<float>(i));
        changed->SetPower(0.6f + 0.01f * static_cast<float>(i));
        changed->SetReach(0.7f);
        changed->SetJumpDistance(0.8f);
        changed->SetDiveSpeed(0.9f);
        changed->SetJumpHeight(0.75f);
        changed->SetTackling(0.4f);
        user.Players()[i] = changed;
    }
    Formation* oldFormation = home.Formation();
    // The reference is taken while the old formation still exists. After the change the raw
    // pointer may no longer be followed, but this can still be asked whether the object is alive.
    const engine::Ref<engine::GameObject> oldObject(&oldFormation->gameObject());

    // The choices go in during half time, before the match is told to continue, so the second half
    // starts with them.
    ApplyTeamManagementToMatch(home, user, data);
    harness.manager().Instance_OnContinueToSecondHalf();
    ASSERT_TRUE(harness.RunUntil([&] { return harness.BallInPlay() && harness.manager().CurrentHalf == 2; }, 60.0f));
    // A few seconds of play follow, so the checks see values that last during the half and not
    // just those written at the change.
    harness.RunFor(5.0f);

    EXPECT_FALSE(oldObject.Get()) << "the old formation object is gone";
    Formation* formation = home.Formation();
    ASSERT_NE(formation, nullptr);
    EXPECT_EQ(formation->FormationType(), FormationTypeEnum::FourThreeThree);
    // The new formation has to hang under the team's formations root and be active, ready for the
    // players to use its points.
    EXPECT_EQ(formation->transform().parent(), home.RootFormations());
    EXPECT_TRUE(formation->gameObject().activeSelf());
    // The template for the same formation serves as the reference for where the points should lie.
    const Formation* source = FormationTemplates::Find(*home.RootFormations(), FormationTypeEnum::FourThreeThree);
    ASSERT_NE(source, nullptr);

    // The record holds enum choices while the match team holds tactic data, so both are compared
    // through the same lookup.
    EXPECT_EQ(home.TeamData()->AttackTactic(), MatchDaySetup::GetTeamAttackTactic(data, user.AttackType()));
    EXPECT_EQ(home.TeamData()->DefendTactic(), MatchDaySetup::GetTeamDefenceTactic(data, user.DefenceType()));

    // Eleven players are required before the loop indexes the list.
    ASSERT_EQ(home.Players.size(), 11u);
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE("player " + std::to_string(i));
        const TeamPlayer& teamPlayer = *home.Players[static_cast<std::size_t>(i)];
        const Player& player = *teamPlayer.Player;
        const PlayerDto& ratings = *user.Players()[static_cast<std::size_t>(i)];
        // Player i takes child i under each of the four roots, so the order of the children has to
        // agree with the order of the team list.
        EXPECT_EQ(teamPlayer.AttackingHomePosition, formation->PositionsAttackingRoot()->GetChild(i));
        EXPECT_EQ(teamPlayer.DefendingHomePosition, formation->PositionsDefendingRoot()->GetChild(i));
        EXPECT_EQ(teamPlayer.CurrentHomePosition, formation->PositionsCurrentHomeRoot()->GetChild(i));
        EXPECT_EQ(teamPlayer.KickOffHomePosition, formation->PositionsKickOffRoot()->GetChild(i));
        // The player keeps a home position of its own, which must be moved along with the team's
        // entry because the old formation's points are gone.
        EXPECT_EQ(player.HomePosition(), teamPlayer.CurrentHomePosition);
        // The points are the 4-3-3's own, not the 4-4-2's.
        const engine::Vec3 attacking = teamPlayer.AttackingHomePosition->localPosition();
        const engine::Vec3 expected = source->PositionsAttackingRoot()->GetChild(i)->localPosition();
        EXPECT_FLOAT_EQ(attacking.x, expected.x);
        EXPECT_FLOAT_EQ(attacking.z, expected.z);

        EXPECT_FLOAT_EQ(player.Speed(), ratings.Speed());
        EXPECT_FLOAT_EQ(player.Tackling(), ratings.Tackling());
        // Ratings act as factors on the team's base values. Player 5 has power 0.65, so its actual
        // power is 65% of the team's.
        EXPECT_FLOAT_EQ(player.ActualPower, home.Power() * ratings.Power());
        EXPECT_FLOAT_EQ(player.ActualReach, home.Reach() * ratings.Reach());
        EXPECT_FLOAT_EQ(player.ActuaDiveDistance, home.DiveDistance() * ratings.JumpDistance());
        EXPECT_FLOAT_EQ(player.ActualDiveSpeed, home.DiveSpeed() * ratings.DiveSpeed());
        EXPECT_FLOAT_EQ(player.ActuaJumpHeight, home.JumpHeight() * ratings.JumpHeight());
        EXPECT_FLOAT_EQ(player.ActualRotationSpeed, player.RotationSpeed() * ratings.Speed());
        // Sprint speed runs from jogging speed to full speed by the rating: player 0 at 0.50 lies
        // halfway, player 10 at 0.70 lies 70% of the way up.
        EXPECT_FLOAT_EQ(player.ActualSprintSpeed,
                        home.JogSpeed() + (home.Speed() - home.JogSpeed()) * ratings.Speed());
        // This value follows the chosen tactic and not the player's ratings, so it shows that the
        // tactic reached the players too.
        EXPECT_FLOAT_EQ(player.ForwardRunFrequency, home.TeamData()->AttackTactic()->ForwardRunProbability());
    }
    // Players past the eleventh are substitutes: a record of 16 gives 5. The size is compared
    // first because an unsigned subtraction below zero would wrap to a huge number.
    EXPECT_EQ(home.Substitues.size(), user.Players().size() > 11 ? user.Players().size() - 11 : 0u);
    // Only the home side changed.
    EXPECT_EQ(harness.awayTeam().Formation()->FormationType(), data.teams[1]->FormationType());
}

} // namespace
