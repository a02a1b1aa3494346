/*
 * Computes the rectangles of the overlay for one screen size. Sizes in layout points are
 * multiplied by a single scale, while the screen's width and height are already pixels. Several
 * pieces are placed from an earlier one, so the order of the assignments matters.
 */
#include "penalty/PenaltyOverlayLayout.h"

#include "engine/ui/Layout.h"

namespace {

// Sizes in layout points (the shorter side of the screen is engine::ui::Layout::kReferenceShortSide of them).
constexpr float kMargin = PenaltyOverlayLayout::FlagMargin;
constexpr float kScoreWidth = 120.0f, kScoreHeight = 64.0f;
constexpr float kMarkerHeight = 10.0f;
constexpr float kCounterWidth = 120.0f, kCounterHeight = 40.0f;
constexpr float kFlagWidth = PenaltyOverlayLayout::FlagWidth, kFlagHeight = PenaltyOverlayLayout::FlagHeight;
constexpr float kPanelWidth = 460.0f, kPanelHeight = 170.0f;
constexpr float kButtonWidth = 180.0f, kButtonHeight = 64.0f, kButtonGap = 40.0f;

} // namespace

PenaltyOverlayLayout PenaltyOverlayLayout::ForScreen(float width, float height) {
    PenaltyOverlayLayout l;
    const float s = engine::ui::Layout::Scale(width, height);
    l.scale = s;
    const float m = kMargin * s;
    l.userScore = {m, m, kScoreWidth * s, kScoreHeight * s};
    l.computerScore = {width - m - kScoreWidth * s, m, kScoreWidth * s, kScoreHeight * s};
    // Hangs 6 points below the score: at scale 1 its top is 18 + 64 + 6 = 88.
    l.userMarker = {l.userScore.x, l.userScore.y + l.userScore.h + 6.0f * s, l.userScore.w, kMarkerHeight * s};
    l.computerMarker = {l.computerScore.x, l.userMarker.y, l.computerScore.w, kMarkerHeight * s};
    l.kickCounter = {(width - kCounterWidth * s) * 0.5f, m, kCounterWidth * s, kCounterHeight * s};
    l.wins = {(width - kCounterWidth * s) * 0.5f, l.kickCounter.y + l.kickCounter.h + 6.0f * s, kCounterWidth * s,
              kCounterHeight * s * 0.8f};
    // y grows downwards, so the bottom margin and the board's height are subtracted from the
    // screen height.
    l.flagBoard = {m, height - m - kFlagHeight * s, kFlagWidth * s, kFlagHeight * s};
    // The top is a share of the screen height and is not scaled; at height 1000 and scale 1 the
    // panel spans 300 to 470 and the buttons start at 494.
    l.resultPanel = {(width - kPanelWidth * s) * 0.5f, height * 0.30f, kPanelWidth * s, kPanelHeight * s};
    const float buttonsTop = l.resultPanel.y + l.resultPanel.h + 24.0f * s;
    // The two buttons and their gap are centred as one block: at width 1000 and scale 1 it is 400
    // wide, so home starts at 300 and share at 520.
    const float buttonsWidth = 2.0f * kButtonWidth * s + kButtonGap * s;
    const float left = (width - buttonsWidth) * 0.5f;
    l.homeButton = {left, buttonsTop, kButtonWidth * s, kButtonHeight * s};
    l.shareButton = {left + kButtonWidth * s + kButtonGap * s, buttonsTop, kButtonWidth * s, kButtonHeight * s};
    return l;
}
