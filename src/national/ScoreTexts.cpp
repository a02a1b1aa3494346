/*
 * Turns the stored score line into the text the screens show and joins it with the country names.
 * The functions that read the store keep nothing between calls, so each call follows the latest
 * score.
 */
#include "national/ScoreTexts.h"

#include "engine/prefs/PlayerPrefs.h"
#include "national/NationalKeys.h"

namespace ScoreTexts {
namespace {

// Builds the result in a second string, so text just put in is not searched again. `from` must not
// be empty: an empty match would never move `start` on and the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::string replaced;
    std::size_t start = 0;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
        replaced.append(text, start, at - start);
        replaced.append(to);
        start = at + from.size();
    }
    replaced.append(text, start, std::string::npos);
    text = std::move(replaced);
}

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Reverses the characters, keeping each UTF-8 sequence whole so a short name outside ASCII stays
// readable text.
std::string ReverseCharacters(const std::string& text) {
    std::string reversed;
    reversed.reserve(text.size());
    std::size_t end = text.size();
    while (end > 0) {
        // Steps back from a character's last byte to its lead byte. For "aé", three bytes long,
        // the first pass takes bytes 1 and 2 and the second takes byte 0.
        std::size_t start = end - 1;
        while (start > 0 && IsContinuationByte(text[start])) --start;
        reversed.append(text, start, end - start);
        end = start;
    }
    return reversed;
}

} // namespace

std::string DisplayedScore(std::string_view scoreLine) {
    std::string text(scoreLine);
    ReplaceAll(text, "T1", " ");
    ReplaceAll(text, "T2", " ");
    return ReverseCharacters(text);
}

std::string ResultLine(std::string_view homeCountry, std::string_view displayedScore, std::string_view visitorCountry) {
    std::string line;
    line.reserve(homeCountry.size() + displayedScore.size() + visitorCountry.size() + 2);
    line.append(homeCountry).append(" ").append(displayedScore).append(" ").append(visitorCountry);
    return line;
}

std::string CurrentDisplayedScore() { return DisplayedScore(engine::PlayerPrefs::GetString(NationalKeys::Skor1)); }

std::string CurrentResultLine() {
    return ResultLine(engine::PlayerPrefs::GetString(NationalKeys::SelectedTeam1), CurrentDisplayedScore(),
                      engine::PlayerPrefs::GetString(NationalKeys::SelectedTeam2));
}

} // namespace ScoreTexts
