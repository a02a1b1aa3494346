#pragma once
#include <array>
#include <string>
#include <string_view>

#include "national/ResultsRecord.h"

// What the scores screen (build index 6) shows, in screen pixels from the top-left: a button that goes
// back to the home-country selection, a title and the ten record entries below it, all labels white
// at font size 32. Also the scenes the screen that opens it leads to.
namespace ScoresScreen {

inline constexpr int BuildIndex = 6;
inline constexpr int SelectTeamsSceneIndex = 1;
inline constexpr int OpenScoresSceneIndex = 5; // `open1`
inline constexpr std::string_view PenaltySceneName = "Demo"; // `penalti`
inline constexpr int FontSize = 32;

struct Box {
    float x, y, width, height;
};

struct Label {
    std::string text;
    Box box;
};

struct Layout {
    std::string buttonText;   // "SELECT TEAMS": loads SelectTeamsSceneIndex
    Box button;
    Label title;              // " - SCORES - "
    std::array<Label, ResultsRecord::SlotCount> entries; // "Mac0_2" ... "Mac9_2", 50 px apart
};

// The screen for a window `screenWidth` pixels wide, with the record as the store holds it.
Layout Build(float screenWidth);

} // namespace ScoresScreen
