/*
 * Checks from a table that frontend::StepIndex goes round a list both ways and pulls an index
 * beyond the end back to 0.
 */
#include <gtest/gtest.h>

#include "game/data/TeamDto.h"
#include "game/frontend/FrontEnd.h"
#include "game/frontend/TeamManagementScreen.h"

namespace {

TEST(SelectionStep, StepsRoundAListOfThreeAndMendsAnIndexLeftBeyondIt) {
    const struct {
        // Index 5 of 3 is reset to 0; a plain remainder would give 2.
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

} // namespace
