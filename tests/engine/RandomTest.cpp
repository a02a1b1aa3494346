/*
 * Checks the engine's seeded random numbers: that a seed fixes the sequence, that draws spread
 * evenly, and that integer and float ranges keep to their ends. The generator's state is shared by
 * the static Random calls, so a test seeds it with InitState before drawing, which makes its
 * result repeat from run to run. Integer ranges leave out the top value, while float ranges and
 * value() may reach it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/core/Random.h"

using engine::Random;

namespace {

// Mixes three kinds of draw in one list, so a difference in any of them, or in how far each moves
// the shared state, shows up.
std::vector<float> Draws(std::uint32_t seed, int count) {
    Random::InitState(seed);
    std::vector<float> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(Random::value());
        values.push_back(static_cast<float>(Random::Range(0, 1000)));
        values.push_back(Random::Range(-5.0f, 5.0f));
    }
    return values;
}

TEST(RandomSeed, TheSameSeedGivesTheSameSequence) {
    EXPECT_EQ(Draws(42, 500), Draws(42, 500));
    EXPECT_EQ(Draws(0, 50), Draws(0, 50));
    EXPECT_NE(Draws(42, 500), Draws(43, 500));
}

TEST(RandomSeed, ReseedingStartsTheSequenceAgain) {
    Random::InitState(7);
    const float first = Random::value();
    Random::value();
    Random::InitState(7);
    EXPECT_EQ(Random::value(), first);
}

// The game reseeds from the wall-clock millisecond (0 to 999) and draws at once; neighbouring seeds
// must still give unrelated first draws.
TEST(RandomSeed, NeighbouringSeedsGiveUnrelatedFirstDraws) {
    int counts[4] = {};
    // -1 is no possible draw, so the first seed can't count as a repeat. Three equally likely
    // results over 1000 seeds give about 333 of each, and about 333 repeats if neighbours are
    // unrelated.
    int repeatsOfPrevious = 0, previous = -1;
    for (std::uint32_t seed = 0; seed < 1000; ++seed) {
        Random::InitState(seed);
        const int draw = Random::Range(1, 4);
        // The ASSERTs leave the test before a draw outside 1 to 3 is used as an index.
        ASSERT_GE(draw, 1);
        ASSERT_LE(draw, 3);
        ++counts[draw];
        repeatsOfPrevious += draw == previous;
        previous = draw;
    }
    for (int v = 1; v <= 3; ++v) EXPECT_NEAR(counts[v], 333, 60) << "value " << v;
    EXPECT_NEAR(repeatsOfPrevious, 333, 60);
}

TEST(RandomValue, StaysWithinZeroAndOneAndSpreadsEvenly) {
    Random::InitState(1234);
    constexpr int kDraws = 20000;
    int buckets[10] = {};
    double sum = 0;
    for (int i = 0; i < kDraws; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
        // value() may return exactly 1, where v * 10 gives 10; the min puts that draw in the last
        // bucket, 9.
        ++buckets[std::min(9, static_cast<int>(v * 10))];
    }
    EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
    for (int count : buckets) EXPECT_NEAR(count, kDraws / 10, kDraws / 50);
}

struct IntRangeCase {
    int min, max;
};

class IntRanges : public ::testing::TestWithParam<IntRangeCase> {};

TEST_P(IntRanges, ExcludeTheTopAndReachEveryOtherValue) {
    const auto [min, max] = GetParam();
    Random::InitState(99);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(min, max);
        ASSERT_GE(v, min);
        ASSERT_LT(v, max);
        seen.insert(v);
    }
    // For example, {-5, 5} must yield 10 different values and {3, 4} just the value 3.
    EXPECT_EQ(static_cast<int>(seen.size()), max - min);
}

INSTANTIATE_TEST_SUITE_P(Spans, IntRanges,
                         ::testing::Values(IntRangeCase{0, 10}, IntRangeCase{-5, 5}, IntRangeCase{3, 4},
                                           IntRangeCase{0, 2}, IntRangeCase{-100, -90}, IntRangeCase{0, 22}));

TEST(RandomIntRange, AnEmptyOrReversedRangeGivesTheMinimum) {
    Random::InitState(5);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(Random::Range(5, 5), 5);
        EXPECT_EQ(Random::Range(7, 3), 7);
        EXPECT_EQ(Random::Range(-1, -1), -1);
    }
}

TEST(RandomIntRange, TheWidestRangeStaysInsideInt) {
    Random::InitState(5);
    bool sawNegative = false, sawPositive = false;
    for (int i = 0; i < 1000; ++i) {
        // This span is 4294967295, which doesn't fit in an int, so max - min worked out in int
        // would overflow.
        const int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        sawNegative |= v < 0;
        sawPositive |= v > 0;
    }
    EXPECT_TRUE(sawNegative);
    EXPECT_TRUE(sawPositive);
}

TEST(RandomFloatRange, IncludesBothEnds) {
    const struct {
        float min, max;
    } cases[] = {{2, 3}, {-1, 1}, {0, 100}, {3, 2}, {1, 1}};
    Random::InitState(3);
    for (const auto& c : cases) {
        const float lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
        // Each starts at the opposite end so that the draws pull it across. The 1% allowance is 1
        // for 0..100 and 0 for 1..1, where each draw must be exactly 1.
        float smallest = hi, largest = lo;
        for (int i = 0; i < 5000; ++i) {
            const float v = Random::Range(c.min, c.max);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            smallest = std::min(smallest, v);
            largest = std::max(largest, v);
        }
        EXPECT_LE(smallest - lo, (hi - lo) * 0.01f) << c.min << ".." << c.max;
        EXPECT_LE(hi - largest, (hi - lo) * 0.01f) << c.min << ".." << c.max;
    }
}

} // namespace
