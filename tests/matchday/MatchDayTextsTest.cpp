// The match day's clock text and the country names in its messages.
#include <gtest/gtest.h>

#include <memory>

#include "engine/prefs/PlayerPrefs.h"
#include "game/matchday/MatchDayTexts.h"
#include "game/matchday/ScratchPreferenceStore.h"

namespace {

using MatchDayTexts::ChosenCountries;
using MatchDayTexts::ClockText;
using MatchDayTexts::WithCountryNames;

TEST(MatchDayClockText, NamesTheHalfAndPadsMinutesAndSeconds) {
    struct Case {
        int half, minutes, seconds;
        const char* text;
    };
    for (const Case& c : {Case{1, 12, 34, "1st 12:34"}, Case{2, 5, 7, "2nd 05:07"}, Case{1, 0, 0, "1st 00:00"},
                          Case{2, 90, 0, "2nd 90:00"}, Case{2, 104, 59, "2nd 104:59"}})
        EXPECT_EQ(ClockText(c.half, c.minutes, c.seconds), c.text);
}

// The shipped table's first team is the user's (home) side, its second the computer's.
TEST(MatchDayCountryNames, EachSideCarriesItsOwnCountryInEveryMessage) {
    const ChosenCountries countries{"Turkey", "Brazil"};
    struct Case {
        const char* message;
        const char* text;
    };
    // The half-time and end-of-normal-time score lines put the away side first.
    for (const Case& c : {Case{"Team002 0-1 Team001", "Brazil 0-1 Turkey"},
                          Case{"Team002 2-2 Team001", "Brazil 2-2 Turkey"}, Case{"Home Team Won", "Home Team Won"}}) {
        EXPECT_EQ(WithCountryNames(c.message, "Team001", "Team002", countries), c.text) << c.message;
    }
}

TEST(MatchDayCountryNames, FollowsTheTeamsTheUserAndTheComputerChose) {
    // The user picked the table's second team: it is still the user's country that his team shows.
    EXPECT_EQ(WithCountryNames("Team001 3-0 Team002", "Team002", "Team001", {"Japan", "Chile"}), "Chile 3-0 Japan");
}

TEST(MatchDayCountryNames, NeverReplacesTwiceAndLeavesUnchosenNamesAlone) {
    // A country holding the other team's name is not replaced again.
    EXPECT_EQ(WithCountryNames("Team002 0-0 Team001", "Team001", "Team002", {"Team002land", "Peru"}),
              "Peru 0-0 Team002land");
    // No country chosen for one side: its team keeps its name.
    EXPECT_EQ(WithCountryNames("Team002 1-0 Team001", "Team001", "Team002", {"Ghana", ""}), "Team002 1-0 Ghana");
    // One name inside the other: the longer one wins where it stands.
    EXPECT_EQ(WithCountryNames("Team10 1-0 Team1", "Team1", "Team10", {"Iran", "Oman"}), "Oman 1-0 Iran");
    EXPECT_EQ(WithCountryNames("", "Team001", "Team002", {"Iran", "Oman"}), "");
}

TEST(MatchDayCountryNames, ReadsTheCountriesTheCountryScreensStored) {
    const auto store = std::make_unique<ScratchPreferenceStore>();
    engine::PlayerPrefs::SetString("selectedTeam1", "Tunusia");
    engine::PlayerPrefs::SetString("selectedTeam2", "RepublicCongo");
    const ChosenCountries countries = ChosenCountries::FromPreferences();
    EXPECT_EQ(countries.home, "Tunusia");
    EXPECT_EQ(countries.visitor, "RepublicCongo");
}

} // namespace
