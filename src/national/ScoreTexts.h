#pragma once
#include <string>
#include <string_view>

// The score as the national screens show it, and the texts built from it.
namespace ScoreTexts {

// The score line the match keeps ("T2 1-2 T1", away side first) turned home side first: every "T1"
// and then every "T2" becomes a blank and the whole text is reversed, so "T2 1-2 T1" reads
// "  2-1  " and "0 - 0" stays "0 - 0". Only the teams' short names "T1" and "T2" go; any other name
// is reversed with the rest, and so is a score of ten or more ("T2 0-10 T1" reads "  01-0  ").
// Characters are reversed whole, so text outside ASCII stays valid UTF-8.
std::string DisplayedScore(std::string_view scoreLine);

// Home country, a blank, the displayed score, a blank, the visitor country: the result line of the
// scores record, the full-time score and the pre-match screens.
std::string ResultLine(std::string_view homeCountry, std::string_view displayedScore, std::string_view visitorCountry);

// From the store: the displayed score of "skor1", and the result line with the two chosen countries.
std::string CurrentDisplayedScore();
std::string CurrentResultLine();

} // namespace ScoreTexts
