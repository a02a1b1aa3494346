/*
 * Checks how anchors and offsets become screen rectangles, how that is carried down a tree of
 * objects, and which rectangle comes next in a direction. The table cases call the placement
 * directly, with the scale taken from the same screen. The tree test works through components, so
 * it resets the runtime before and after itself.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Navigation.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::ui::Rect;
using engine::ui::RectTransform;

struct PlaceCase {
    const char* name;
    engine::Vec2 anchorMin, anchorMax, offsetMin, offsetMax;
    float screenWidth, screenHeight;
    Rect expected;
};

class PlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceTest, PutsTheRectangleWhereItsAnchorsAndScaledOffsetsSay) {
    const PlaceCase& c = GetParam();
    RectTransform t;
    t.anchorMin = c.anchorMin;
    t.anchorMax = c.anchorMax;
    t.offsetMin = c.offsetMin;
    t.offsetMax = c.offsetMax;
    const Rect screen{0, 0, c.screenWidth, c.screenHeight};
    // The scale is the shorter side over 720, so 2560 by 1440 gives 2. The centred button then
    // runs from 1280 - 200 to 1280 + 200, which is x 1080 and width 400.
    const Rect r = engine::ui::Layout::Place(screen, t, engine::ui::Layout::Scale(c.screenWidth, c.screenHeight));
    EXPECT_NEAR(r.x, c.expected.x, 1e-3);
    EXPECT_NEAR(r.y, c.expected.y, 1e-3);
    EXPECT_NEAR(r.width, c.expected.width, 1e-3);
    EXPECT_NEAR(r.height, c.expected.height, 1e-3);
}

// In Crossed the side edges land at 640 + 10 = 650 and 640 - 10 = 630, so the width becomes 0 and
// x stays at the first edge.
INSTANTIATE_TEST_SUITE_P(
    Layout, PlaceTest,
    ::testing::Values(
        PlaceCase{"FullScreen", {0, 0}, {1, 1}, {0, 0}, {0, 0}, 1280, 720, {0, 0, 1280, 720}},
        PlaceCase{"TopBarLandscape", {0, 0}, {1, 0}, {0, 0}, {0, 100}, 1280, 720, {0, 0, 1280, 100}},
        // The shorter side is 720 points either way up, so a portrait phone keeps the same bar.
        PlaceCase{"TopBarPortrait", {0, 0}, {1, 0}, {0, 0}, {0, 100}, 720, 1280, {0, 0, 720, 100}},
        // A desktop twice the size doubles the points.
        PlaceCase{"CentredButtonLarge", {0.5f, 0.5f}, {0.5f, 0.5f}, {-100, -50}, {100, 50}, 2560, 1440,
                  {1080, 620, 400, 200}},
        PlaceCase{"RightEdge", {1, 0}, {1, 0}, {-216, 14}, {-16, 86}, 1280, 720, {1064, 14, 200, 72}},
        // Offsets that cross over give an empty rectangle rather than a negative one.
        PlaceCase{"Crossed", {0.5f, 0}, {0.5f, 0}, {10, 0}, {-10, 10}, 1280, 720, {650, 0, 0, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LayoutApplyTest, ChildrenAreLaidOutInsideTheirParentAndObjectsWithoutARectPassItOn) {
    engine::Runtime::Reset();
    auto* root = engine::GameObject::Create("Root");
    root->AddComponent<RectTransform>();
    auto* plain = engine::GameObject::Create("Plain", &root->transform());
    auto* child = engine::GameObject::Create("Child", &plain->transform());
    auto* t = child->AddComponent<RectTransform>();
    t->anchorMin = {0.5f, 0.5f};
    t->offsetMin = {10, 20};
    engine::ui::Layout::Apply(*root, {0, 0, 720, 1280}, 1.0f);
    // The root fills the screen. Half of it plus the offsets puts the near corner at 370, 660; the
    // far corner stays at 720, 1280, which leaves 350 by 620.
    EXPECT_EQ(t->ScreenRect(), (Rect{370, 660, 350, 620}));
    engine::Runtime::Reset();
}

TEST(NavigationTest, MovesToTheNearestInLineAndNowhereWhenNothingLiesThatWay) {
    // A column of three buttons and one off to the right of the middle one.
    const std::vector<Rect> rects{{0, 0, 100, 50}, {0, 100, 100, 50}, {0, 200, 100, 50}, {300, 90, 100, 50}};
    EXPECT_EQ(engine::ui::NearestInDirection(rects[0], rects, {0, 1}), 1);
    EXPECT_EQ(engine::ui::NearestInDirection(rects[1], rects, {0, 1}), 2);
    EXPECT_EQ(engine::ui::NearestInDirection(rects[1], rects, {1, 0}), 3);
    EXPECT_EQ(engine::ui::NearestInDirection(rects[0], rects, {0, -1}), -1);
    // The three column buttons all lie to the left. The middle one wins because its centre is 10
    // away in y, against 90 and 110.
    EXPECT_EQ(engine::ui::NearestInDirection(rects[3], rects, {-1, 0}), 1);
}

} // namespace
