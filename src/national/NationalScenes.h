#pragma once
#include <memory>
#include <string>

#include "national/CountryTable.h"

// The national layer's menu scenes, each a canvas of the front end's look (its backdrop, theme and
// strings, laid out from data/ui): the home and visitor country selections (build indices 1 and 2)
// and the scores screen (build index 6).
namespace NationalScenes {

inline constexpr int HomeCountrySelectIndex = 1;
inline constexpr int VisitorCountrySelectIndex = 2;
inline constexpr const char* HomeCountrySelectName = "HomeCountrySelect";
inline constexpr const char* VisitorCountrySelectName = "VisitorCountrySelect1";
inline constexpr const char* ScoresName = "skor";
// The selection grid shows this many countries a page.
inline constexpr int GridColumns = 6;
inline constexpr int GridRows = 3;

// Registers the three scenes with the scene manager.
void Register(std::shared_ptr<const national::CountryTable> countries);

// Builds a selection screen of that class ("HomeCountrySelect", "VisitorCountrySelect1") in the
// scene being built, one button per country of the table; its root object is named after the class.
void BuildCountrySelect(const std::string& className, const national::CountryTable& countries);
// Builds the scores screen in the scene being built; its root object is named "skor".
void BuildScores();

} // namespace NationalScenes
