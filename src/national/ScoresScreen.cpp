/*
 * Computes the scores screen's texts and pixel boxes from the window width and the stored record,
 * without drawing anything.
 */
#include "national/ScoresScreen.h"

namespace ScoresScreen {
namespace {
constexpr float kLabelSize = 100.0f;
constexpr float kEntryTop = 50.0f;
constexpr float kEntrySpacing = 50.0f;
} // namespace

Layout Build(float screenWidth) {
    Layout layout;
    layout.buttonText = "SELECT TEAMS";
    // Placed from the right edge: in a window 800 pixels wide the button spans x 650 to 770.
    layout.button = {screenWidth - 150.0f, 10.0f, 120.0f, 100.0f};
    layout.title = {" - SCORES - ", {50.0f, 10.0f, kLabelSize, kLabelSize}};
    const auto entries = ResultsRecord::Entries();
    for (std::size_t slot = 0; slot < entries.size(); ++slot)
        layout.entries[slot] = {entries[slot],
                                {10.0f, kEntryTop + kEntrySpacing * static_cast<float>(slot), kLabelSize, kLabelSize}};
    return layout;
}

} // namespace ScoresScreen
