/*
 * Opens each screen of the gallery in landscape and in portrait and checks the widgets it shows.
 * The case list is built from the gallery itself, so a screen added there is tested without a
 * change here. One pass checks position and text and collects the controls that can be pressed; a
 * second checks the size of those and compares them in pairs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/MenuHarness.h"
#include "ui/ScreenGallery.h"

namespace {

struct ScreenCase {
    std::string screen;
    float width, height;
};

std::vector<ScreenCase> AllScreens() {
    std::vector<ScreenCase> cases;
    for (const ui::GalleryScreen& screen : ui::GalleryScreens())
        for (const auto& [w, h] : {std::pair{1280.0f, 720.0f}, std::pair{720.0f, 1280.0f}})
            cases.push_back({std::string(screen.name), w, h});
    return cases;
}

// A control that is not usable is left out, so the size and overlap rules do not apply to it.
bool Interactive(const engine::ui::Widget* w) {
    return w->IsUsable() && (dynamic_cast<const engine::ui::Button*>(w) || dynamic_cast<const engine::ui::Toggle*>(w) ||
                             dynamic_cast<const engine::ui::Slider*>(w));
}

class ScreensTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScreensTest, OpensWithEveryTextResolvedAndNothingOverlappingOrOffTheScreen) {
    const ScreenCase& c = GetParam();
    menutest::MenuHarness harness(c.width, c.height);
    harness.Show(c.screen);
    const engine::ui::Rect screen{0, 0, c.width, c.height};
    const std::vector<engine::ui::Widget*> shown = engine::ui::Layout::ShownWidgets();
    // With no widgets the loops below would pass without checking anything.
    ASSERT_FALSE(shown.empty());
    std::vector<engine::ui::Widget*> interactive;
    for (engine::ui::Widget* w : shown) {
        const engine::ui::Rect r = w->Rect()->ScreenRect();
        EXPECT_TRUE(screen.Encloses(r)) << w->id << " leaves the screen";
        std::string text;
        if (auto* t = dynamic_cast<engine::ui::Text*>(w)) text = t->text;
        if (auto* b = dynamic_cast<engine::ui::Button*>(w)) text = b->label;
        if (auto* t = dynamic_cast<engine::ui::Toggle*>(w)) text = t->label;
        // Searching backwards from position 0 can only match the first character, so a # later in
        // the text is allowed. Widgets without text leave the string empty and pass.
        EXPECT_NE(text.rfind('#', 0), 0u) << w->id << " shows an unknown text key: " << text;
        if (Interactive(w)) interactive.push_back(w);
    }
    // These three screens may have no controls; any other screen needs at least one.
    EXPECT_FALSE(interactive.empty() && c.screen != "init" && c.screen != "matchLoading" && c.screen != "broadcast")
        << "nothing to press";
    for (std::size_t i = 0; i < interactive.size(); ++i) {
        const engine::ui::Rect r = interactive[i]->Rect()->ScreenRect();
        // Both orientations have a shorter side of 720, so the least height is 36.
        EXPECT_GE(r.height, 0.05f * std::min(c.width, c.height)) << interactive[i]->id << " is too small to touch";
        // Starting at i + 1 compares each pair once and never a control with itself.
        for (std::size_t j = i + 1; j < interactive.size(); ++j)
            EXPECT_FALSE(r.Overlaps(interactive[j]->Rect()->ScreenRect()))
                << interactive[i]->id << " overlaps " << interactive[j]->id;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreensTest, ::testing::ValuesIn(AllScreens()), [](const auto& info) {
    return info.param.screen + (info.param.width > info.param.height ? "Landscape" : "Portrait");
});

} // namespace
