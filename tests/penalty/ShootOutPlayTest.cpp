/*
 * Plays one whole shoot-out through the harness with five aims and checks that ten kicks are
 * counted.
 */
#include <gtest/gtest.h>

#include "PenaltyHarness.h"
#include "penalty/GameManager.h"

using namespace penaltytest;

TEST(ShootOutPlayTest, TenKicksEndWithAResultWhoseGoalsAreTheNetsGoals) {
    PenaltyHarness shootOut;
    // Low left, high right, the middle, just inside each post.
    const std::vector<engine::Vec3> aims{{2.5f, 0.6f, 55.0f}, {-2.8f, 1.9f, 55.0f}, {0.0f, 1.2f, 55.0f},
                                         {3.3f, 1.0f, 55.0f}, {-3.3f, 0.5f, 55.0f}};
    ASSERT_TRUE(shootOut.PlayOut(aims));
    shootOut.Step();
    const penalty::GameManager& m = shootOut.manager();
    EXPECT_EQ(m.totalSayi, 10);
    // How the goals split between the sides is left open; only their sum must match the goal
    // events.
    EXPECT_EQ(m._score + m._score2, shootOut.goalEvents());
    std::printf("score %d-%d goals %d kicks %d\n", m._score, m._score2, shootOut.goalEvents(), m.vurusCount);
}
