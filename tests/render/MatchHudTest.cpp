// The heads-up display's own logic: the radar's map of the pitch and the broadcast messages it shows
// while the match broadcasts them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/render/MatchHud.h"
#include "match/management/MatchManager.h"
#include "support/MatchHarness.h"

namespace {

using engine::Vec2;
using engine::Vec3;

struct RadarCase {
    const char* name;
    Vec3 world;
    Vec2 radar;
};

class RadarPointTest : public ::testing::TestWithParam<RadarCase> {};

// The radar is the pitch as the broadcast camera sees it: home goal left, far touch line on top.
TEST_P(RadarPointTest, MapsThePitchOntoTheRadar) {
    const Vec2 p = MatchHud::RadarPoint(GetParam().world);
    EXPECT_NEAR(p.x, GetParam().radar.x, 1e-5f);
    EXPECT_NEAR(p.y, GetParam().radar.y, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Points, RadarPointTest,
                         ::testing::Values(RadarCase{"CentreSpot", {0, 0, 0}, {0.5f, 0.5f}},
                                           RadarCase{"HomeGoal", {0, 0, -45}, {0.0f, 0.5f}},
                                           RadarCase{"AwayGoal", {0, 0, 45}, {1.0f, 0.5f}},
                                           RadarCase{"FarTouchLine", {-30, 0, 0}, {0.5f, 0.0f}},
                                           RadarCase{"NearCorner", {30, 0, 45}, {1.0f, 1.0f}},
                                           RadarCase{"BeyondTheLinesStaysOnTheEdge", {-50, 3, -70}, {0.0f, 0.0f}},
                                           RadarCase{"HeightDoesNotMatter", {15, 20, 22.5f}, {0.75f, 0.75f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MatchHudBroadcastTest, ShowsEachBroadcastWhileTheMatchShowsIt) {
    matchtest::MatchHarness harness;
    ASSERT_TRUE(harness.InitialiseMatch());
    MatchHud hud;
    hud.Watch(&harness.manager());
    harness.SwitchToMatchOn();
    std::set<std::string> seen;
    bool clearedAfter = false;
    for (int frame = 0; frame < 600; ++frame) {
        harness.Step();
        if (!hud.broadcastMessage().empty()) seen.insert(hud.broadcastMessage());
        else if (!seen.empty()) clearedAfter = true;
    }
    EXPECT_FALSE(seen.empty()) << "the kick-off is announced";
    EXPECT_TRUE(clearedAfter) << "and the message goes when the broadcast ends";
}

TEST(MatchHudBroadcastTest, StopsListeningWhenTheManagerChangesOrTheHudGoes) {
    matchtest::MatchHarness harness;
    ASSERT_TRUE(harness.InitialiseMatch());
    {
        MatchHud hud;
        hud.Watch(&harness.manager());
        hud.Watch(nullptr);
        harness.manager().OnStartBroadcastMessage.Invoke("Kick Off");
        EXPECT_TRUE(hud.broadcastMessage().empty());
        hud.Watch(&harness.manager());
    }
    // The hud is gone: raising the event must not reach it.
    harness.manager().OnStartBroadcastMessage.Invoke("Goal");
    SUCCEED();
}

} // namespace
