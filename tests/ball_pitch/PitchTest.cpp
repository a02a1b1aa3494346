#include <gtest/gtest.h>

#include "BallPitchScene.h"
#include "match/entities/Pitch.h"
#include "match/entities/Team.h"

namespace ballpitch {
namespace {

// A team that is never brought to life; the pitch only asks it for its goal.
Team* DormantTeamWithGoal(const std::string& name, Goal* goal) {
    Team* team = MakeDormant(name)->AddComponent<Team>();
    team->SetGoal(goal);
    return team;
}

TEST_F(EngineTest, PitchLengthIsTheDistanceAlongZBetweenTheTwoGoals) {
    const GoalParts home = BuildGoal(-kGoalLine, 0.0f);
    const GoalParts away = BuildGoal(kGoalLine, 180.0f);
    // Goals set off to the side still measure the length along z only.
    away.object->transform().SetPosition({2, 0, kGoalLine});
    Team* homeTeam = DormantTeamWithGoal("Home", home.goal);
    Team* awayTeam = DormantTeamWithGoal("Away", away.goal);

    engine::GameObject* object = MakeDormant("Pitch");
    Pitch* pitch = object->AddComponent<Pitch>();
    engine::Transform* centre = MakePoint("CenterSpot", &object->transform(), {0, 0, 0});
    pitch->SetTeams(homeTeam, awayTeam);
    pitch->SetCenterSpot(centre);
    object->SetActive(true);

    EXPECT_FLOAT_EQ(pitch->Length(), 90.0f);
    EXPECT_EQ(pitch->CenterSpot(), centre);
    EXPECT_EQ(Pitch::Instance(), pitch);
}

TEST_F(EngineTest, PitchLengthDoesNotDependOnWhichTeamPlaysAtWhichEnd) {
    const GoalParts home = BuildGoal(kGoalLine, 180.0f);
    const GoalParts away = BuildGoal(-kGoalLine, 0.0f);
    engine::GameObject* object = MakeDormant("Pitch");
    Pitch* pitch = object->AddComponent<Pitch>();
    pitch->SetTeams(DormantTeamWithGoal("Home", home.goal), DormantTeamWithGoal("Away", away.goal));
    object->SetActive(true);
    EXPECT_FLOAT_EQ(pitch->Length(), 90.0f);
}

} // namespace
} // namespace ballpitch
