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

// The radar stands at the top beside the score panel, clear of the near touch line at the bottom,
// and always on the screen.
TEST(MatchHudRadarAreaTest, SitsAtTheTopBesideTheScoreAndStaysOnScreen) {
    struct Case {
        Vec2 display;
        float scorePanelRight;
    };
    for (const Case& c : {Case{{1280, 720}, 230}, Case{{1920, 1080}, 260}, Case{{800, 600}, 230},
                          Case{{480, 720}, 400}}) {
        SCOPED_TRACE(std::to_string(c.display.x) + "x" + std::to_string(c.display.y));
        const MatchHud::RadarArea area = MatchHud::RadarAreaFor(c.display, c.scorePanelRight);
        EXPECT_GE(area.topLeft.x, 0.0f);
        EXPECT_LE(area.bottomRight.x, c.display.x);
        EXPECT_LT(area.topLeft.y, 0.05f * c.display.y) << "at the top";
        EXPECT_LT(area.bottomRight.y, 0.35f * c.display.y) << "well clear of the near touch line";
        const float width = area.bottomRight.x - area.topLeft.x;
        if (c.scorePanelRight + width < c.display.x * 0.9f) {
            EXPECT_GT(area.topLeft.x, c.scorePanelRight) << "beside the score, not over it";
        }
    }
}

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
