#include <gtest/gtest.h>

#include "game/data/TeamDto.h"
#include "game/frontend/FrontEnd.h"
#include "game/frontend/TeamManagementScreen.h"

namespace {

TEST(SelectionStep, StepsRoundAListOfThreeAndMendsAnIndexLeftBeyondIt) {
    const struct {
        int index, step, count, expected;
    } cases[] = {
        {2, +1, 3, 0}, {0, -1, 3, 2}, {1, +1, 3, 2}, {1, -1, 3, 0},
        {5, 0, 3, 0},  // a kit index kept from a team with more kits
        {0, 0, 1, 0},  {0, +1, 1, 0}, {0, -1, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(frontend::StepIndex(c.index, c.step, c.count), c.expected)
            << c.index << " step " << c.step << " of " << c.count;
}

TEST(TeamManagementOperations, TacticsStepRoundInDeclarationOrder) {
    using S = TeamManagementScreen;
    EXPECT_EQ(S::StepAttackType(AttackTypeEnum::Slow, +1), AttackTypeEnum::Fast);
    EXPECT_EQ(S::StepAttackType(AttackTypeEnum::Fast, -1), AttackTypeEnum::Slow);
    EXPECT_EQ(S::StepAttackType(AttackTypeEnum::Fast, +1), AttackTypeEnum::Normal);
    EXPECT_EQ(S::StepDefenceType(DefenceTypeEnum::Normal, +1), DefenceTypeEnum::Deep);
    EXPECT_EQ(S::StepDefenceType(DefenceTypeEnum::Deep, -1), DefenceTypeEnum::Normal);
    EXPECT_EQ(S::StepDefenceType(DefenceTypeEnum::Deep, +1), DefenceTypeEnum::High);
}

TEST(TeamManagementOperations, AFormationIsChosenByItsTypesNameAndAnUnknownNameChangesNothing) {
    TeamDto team;
    team.SetFormationType(FormationTypeEnum::FourFourTwo);
    EXPECT_TRUE(TeamManagementScreen::ChooseFormation(team, "FourThreeThree"));
    EXPECT_EQ(team.FormationType(), FormationTypeEnum::FourThreeThree);
    EXPECT_FALSE(TeamManagementScreen::ChooseFormation(team, "4-3-3"));
    EXPECT_EQ(team.FormationType(), FormationTypeEnum::FourThreeThree);
}

} // namespace
