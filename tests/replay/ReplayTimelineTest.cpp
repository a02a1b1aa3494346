// The course of a replay: where it starts and ends, which camera shows each moment and how fast it
// runs, for a ring that holds the whole stretch and for one that does not.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "game/replay/ReplayTimeline.h"

namespace {

struct Moment {
    double realSecondsIn; // since the replay began
    double matchTime;
    ReplayCamera camera;
};

struct Course {
    const char* what;
    double firstKept, lastKept, goal;
    double start, end, realDuration;
    std::vector<Moment> moments;
};

class ReplayCourse : public ::testing::TestWithParam<Course> {};

TEST_P(ReplayCourse, StartsEndsAndShowsEachMomentAsPlanned) {
    const Course& c = GetParam();
    ReplayTimeline timeline(c.firstKept, c.lastKept, c.goal);
    EXPECT_DOUBLE_EQ(timeline.start(), c.start);
    EXPECT_DOUBLE_EQ(timeline.end(), c.end);
    EXPECT_NEAR(timeline.RealDuration(), c.realDuration, 1e-9);
    double real = 0.0;
    for (const Moment& m : c.moments) {
        timeline.Advance(m.realSecondsIn - real);
        real = m.realSecondsIn;
        EXPECT_NEAR(timeline.MatchTime(), m.matchTime, 1e-9) << real << " s in";
        EXPECT_EQ(timeline.Camera(), m.camera) << real << " s in";
    }
    timeline.Advance(c.realDuration - real - 1e-6);
    EXPECT_FALSE(timeline.Finished()) << "not before its time";
    timeline.Advance(2e-6);
    EXPECT_TRUE(timeline.Finished());
    EXPECT_DOUBLE_EQ(timeline.MatchTime(), c.end);
}

using C = ReplayCamera;
INSTANTIATE_TEST_SUITE_P(
    Rings, ReplayCourse,
    ::testing::Values(
        // 4.5 s before the goal to 0.6 s after: 3 s at normal speed, then 2.1 s of play at half speed.
        Course{"whole", 0, 100, 50, 45.5, 50.6, 3.0 + 4.2,
               {{0.0, 45.5, C::Broadcast}, {2.9, 48.4, C::Broadcast}, {3.0, 48.5, C::BehindScorer},
                // a step that crosses into the slow part runs at half speed beyond the crossing
                {3.5, 48.75, C::BehindScorer}, {5.2, 49.6, C::BesideGoal}, {7.0, 50.5, C::BesideGoal}}},
        // Kept from only a second before the goal: all of it slow.
        Course{"short before", 49, 100, 50, 49.0, 50.6, 3.2,
               {{0.0, 49.0, C::BehindScorer}, {1.2, 49.6, C::BesideGoal}}},
        // Nothing kept after the goal's own frame: it ends there.
        Course{"nothing after", 0, 50, 50, 45.5, 50.0, 3.0 + 3.0, {{5.4, 49.7, C::BesideGoal}}}),
    [](const ::testing::TestParamInfo<Course>& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

TEST(ReplayCourse, ABrokenClockReadingMovesNothing) {
    ReplayTimeline timeline(0, 100, 50);
    for (const double bad : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) timeline.Advance(bad);
    EXPECT_DOUBLE_EQ(timeline.MatchTime(), timeline.start());
}

} // namespace
