#pragma once
#include <array>
#include <string>
#include <string_view>

#include "national/NationalKeys.h"

// The four country-selection screens. They share one shape: a button per country whose handler
// stores the country's name under the screen's key and loads the screen's next scene, and a step
// run when the screen is created. They differ only in the table below.
namespace CountrySelectScreens {

enum class CreationStep {
    ClearGoalLists,          // "" under "goller11" and "goller22"
    DestroyPersistentObject, // the object named "PersistentGameObject" goes
    Nothing,
};

struct Screen {
    std::string_view className;
    std::string_view key;  // where the chosen country goes
    int nextSceneIndex;    // loaded once a country is chosen
    CreationStep onCreation;
};

inline constexpr std::string_view PersistentObjectName = "PersistentGameObject";
// Loaded instead of a next scene the game does not have (the front end's build index).
inline constexpr int FallbackSceneIndex = 4;

inline constexpr std::array<Screen, 4> Screens{{
    {"HomeCountrySelect", NationalKeys::SelectedTeam1, 2, CreationStep::ClearGoalLists},
    {"homeSelect1", NationalKeys::SelectedTeam1, 2, CreationStep::DestroyPersistentObject},
    {"VisitorCountrySelect1", NationalKeys::SelectedTeam2, 3, CreationStep::DestroyPersistentObject},
    {"VisitorCountrySelect3", NationalKeys::SelectedTeam1, 2, CreationStep::Nothing},
}};

// The screen of that class, or null.
const Screen* Find(std::string_view className);

// A country button's handler: the country name under the screen's key, then the screen's next scene
// (loaded at the end of the frame), or the fallback scene when no scene has that index.
void ChooseCountry(const Screen& screen, const std::string& countryName);

// What the screen does when it is created.
void RunCreationStep(const Screen& screen);

} // namespace CountrySelectScreens
