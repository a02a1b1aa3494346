#pragma once

// The preference-store keys of the national layer.
namespace NationalKeys {

// The chosen home (user's) and visitor (computer's) countries, by stored country name.
inline constexpr const char* SelectedTeam1 = "selectedTeam1";
inline constexpr const char* SelectedTeam2 = "selectedTeam2";
// The current match's score line, "0 - 0" or the match manager's "T2 1-0 T1" (away side first).
inline constexpr const char* Skor1 = "skor1";
inline constexpr const char* KickOffScore = "0 - 0";
// The next slot of the results record to write, 0 to 9; the slots are "Mac0_2" to "Mac9_2".
inline constexpr const char* MacSayisi = "MacSayisi_2";
// The older arcade scene's goal lists, emptied whenever the home country is chosen afresh.
inline constexpr const char* Goller11 = "goller11";
inline constexpr const char* Goller22 = "goller22";

// 0 while the match scene's load may still show an interstitial, 1 once that one was closed; the
// entry screen and the loading indicator set it back to 0.
inline constexpr const char* Reklamlar = "reklamlar";

} // namespace NationalKeys
