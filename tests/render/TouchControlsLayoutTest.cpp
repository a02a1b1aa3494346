// Where the on-screen controls sit: on the screen, apart from each other (one touch presses one
// control), the stick under the left thumb and the buttons under the right, the same size for the hand
// on any screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/render/TouchControlsLayout.h"

namespace {

using Circle = TouchControlsLayout::Circle;

struct ScreenCase {
    const char* name;
    float width, height;
};

class TouchControlsLayoutTest : public ::testing::TestWithParam<ScreenCase> {
protected:
    static std::vector<Circle> Buttons(const TouchControlsLayout& l) { return {l.sprint, l.pass, l.longPass, l.shot}; }
    static bool Overlap(const engine::ScreenRect& a, const engine::ScreenRect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }
};

TEST_P(TouchControlsLayoutTest, EveryControlIsOnTheScreen) {
    const auto [name, w, h] = GetParam();
    const TouchControlsLayout layout = TouchControlsLayout::ForScreen(w, h);
    std::vector<Circle> all = Buttons(layout);
    all.push_back(layout.stick);
    for (const Circle& c : all) {
        EXPECT_GE(c.centre.x - c.radius, 0.0f);
        EXPECT_GE(c.centre.y - c.radius, 0.0f);
        EXPECT_LE(c.centre.x + c.radius, w);
        EXPECT_LE(c.centre.y + c.radius, h);
        EXPECT_GT(c.radius, 20.0f) << "too small for a thumb";
    }
}

TEST_P(TouchControlsLayoutTest, NoTwoControlsShareATouch) {
    const auto [name, w, h] = GetParam();
    const TouchControlsLayout layout = TouchControlsLayout::ForScreen(w, h);
    const std::vector<Circle> buttons = Buttons(layout);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // The stick takes a finger that lands in its circle; a button one that lands in its square.
        const engine::ScreenRect square = TouchControlsLayout::SquareAround(buttons[i]);
        EXPECT_TRUE(square.Contains(buttons[i].centre));
        const engine::Vec2 corners[] = {{square.x, square.y},
                                        {square.x + square.width, square.y},
                                        {square.x, square.y + square.height},
                                        {square.x + square.width, square.y + square.height}};
        for (const auto& corner : corners) EXPECT_FALSE(layout.stick.Contains(corner)) << i;
        for (std::size_t j = i + 1; j < buttons.size(); ++j)
            EXPECT_FALSE(Overlap(square, TouchControlsLayout::SquareAround(buttons[j]))) << i << " and " << j;
    }
}

TEST_P(TouchControlsLayoutTest, TheStickIsLeftAndTheButtonsRight) {
    const auto [name, w, h] = GetParam();
    const TouchControlsLayout layout = TouchControlsLayout::ForScreen(w, h);
    EXPECT_LT(layout.stick.centre.x, w * 0.3f);
    for (const Circle& c : Buttons(layout)) EXPECT_GT(c.centre.x, w * 0.6f);
    // The pass button, the one pressed most, is the largest and nearest the corner.
    for (const Circle& c : {layout.sprint, layout.longPass, layout.shot}) EXPECT_GT(layout.pass.radius, c.radius);
}

INSTANTIATE_TEST_SUITE_P(Screens, TouchControlsLayoutTest,
                         ::testing::Values(ScreenCase{"HD", 1280, 720}, ScreenCase{"FullHD", 1920, 1080},
                                           ScreenCase{"FourThree", 1024, 768}, ScreenCase{"Phone", 2340, 1080},
                                           ScreenCase{"Small", 800, 480}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TouchControlsScaleTest, ControlsKeepTheirSizeForTheHandOnWiderScreens) {
    // Same height, wider screen: the same sizes, the right-hand buttons follow the right edge.
    const TouchControlsLayout narrow = TouchControlsLayout::ForScreen(1280, 720);
    const TouchControlsLayout wide = TouchControlsLayout::ForScreen(1680, 720);
    EXPECT_EQ(narrow.pass.radius, wide.pass.radius);
    EXPECT_EQ(narrow.stick.centre, wide.stick.centre);
    EXPECT_FLOAT_EQ(wide.pass.centre.x - narrow.pass.centre.x, 400.0f);
}

} // namespace
