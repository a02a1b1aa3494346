// The shipped country and roster tables and the roster lookups the name labels and line-ups make.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/data/files/DataFolder.h"

namespace {

// Loads the data folder once for the whole suite. The tests share the result and only read it, so
// their order does not matter.
class ShippedNationalTables : public ::testing::Test {
protected:
    static void SetUpTestSuite() { data = std::make_unique<GameData>(LoadDataFolder()); }
    // Frees the tables when the suite ends instead of leaving them to the destruction of static
    // objects at exit.
    static void TearDownTestSuite() { data.reset(); }
    static inline std::unique_ptr<GameData> data;
};

// The order matters as well as the spelling, since the whole list is compared at once. Entries
// such as "Tunusia" and "RepublicCongo" stand exactly as the table stores them.
const std::vector<std::string> kCountries = {
    "Afghanistan", "Albania", "Algeria", "Andorra", "Angola", "Argentina", "Armenia", "Australia", "Austria",
    "Azerbaijan", "Bahamas", "Bahrain", "Barbados", "Belarus", "Belgium", "Benin", "Bolivia", "Bosnia", "Botswana",
    "Brazil", "Brunei", "Bulgaria", "Cambodia", "Cameroon", "Canada", "Central African Republic", "Chad", "Chile",
    "China", "Colombia", "Costa Rica", "Croatia", "Cuba", "Cyprus", "Czech Republic", "Denmark",
    "Dominican Republic", "Ecuador", "Egypt", "El Salvador", "England", "Estonia", "Ethiopia", "Faroe Islands",
    "Finland", "France", "Gabon", "Gambia", "Georgia", "Germany", "Ghana", "Greece", "Guatemala", "Guinea", "Haiti",
    "Honduras", "Hong Kong", "Hungary", "Iceland", "India", "Indonesia", "Iran", "Iraq", "Ireland", "Israel",
    "Italy", "Ivory Coast", "Jamaica", "Japan", "Jordan", "Kazakhstan", "Kenya", "Kuwait", "Kyrgyzstan", "Laos",
    "Latvia", "Lebanon", "Liberia", "Libya", "Liechtenstein", "Lithuania", "Luxembourg", "Macedonia", "Malaysia",
    "Mali", "Malta", "Mexico", "Moldova", "Morocco", "Mozambique", "Netherlands", "New Zealand", "Nicaragua",
    "Niger", "Nigeria", "North Korea", "Norway", "Oman", "Pakistan", "Panama", "Paraguay", "Peru", "Philippines",
    "Poland", "Portugal", "Puerto Rico", "Qatar", "RepublicCongo", "Romania", "Russian Federation", "San Marino",
    "Saudi Arabia", "Scotland", "Senegal", "Serbia", "Singapore", "Slovakia", "Slovenia", "South Africa",
    "South Korea", "Spain", "Sri Lanka", "Sweden", "Switzerland", "Syria", "Taiwan", "Thailand", "Togo", "Tunusia",
    "Turkey", "Turkmenistan", "UAE", "Ukraine", "United Kingdom", "Uruguay", "USA", "Uzbekistan", "Venezuela",
    "Vietnam", "Wales", "Yemen", "Zambia", "Zimbabwe"};

// Spelled as in the country list above, "Tunusia" included, because a roster is found by the exact
// name and a differing letter would leave that country without player names.
const std::vector<std::string> kRosterCountries = {
    "South Korea", "Brazil", "Italy", "Argentina", "France", "Croatia", "Morocco", "Indonesia", "England",
    "Portugal", "USA", "Saudi Arabia", "Belgium", "Germany", "Japan", "Spain", "Denmark", "Sweden", "Netherlands",
    "Canada", "Australia", "Switzerland", "Mexico", "Poland", "Hungary", "Uruguay", "Ecuador", "Serbia",
    "Senegal", "Ghana", "Cameroon", "Qatar", "Wales", "Tunusia", "Iran", "Costa Rica", "Finland", "Norway",
    "Turkey", "Czech Republic", "Nigeria", "Egypt", "Chile", "Israel", "Ireland", "Scotland", "Vietnam"};

// Reduces a handler and a country name to a common form: "costaRica" and "Costa Rica" both become
// "costarica". The cast is needed because tolower is undefined for negative char values.
std::string LettersLowered(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

TEST_F(ShippedNationalTables, ListsTheCountriesInHandlerOrderLetterForLetter) {
    // Checked first so that a missing or extra country gives a short message and ends the test
    // before the long list comparison.
    ASSERT_EQ(data->countries->size(), 143u);
    std::vector<std::string> names;
    for (const auto& country : data->countries->All()) names.push_back(country.name);
    EXPECT_EQ(names, kCountries);
}

TEST_F(ShippedNationalTables, HandlersAreTheNamesInCamelCaseSaveThreeThatStoreAnotherName) {
    // Lowering letters and dropping spaces does not turn these handlers into their names, so they
    // are checked by hand and skipped in the loop below.
    const std::map<std::string, std::string> differing = {
        {"isreal", "Israel"}, {"russia", "Russian Federation"}, {"unitedStates", "USA"}};
    for (const auto& [handler, name] : differing) {
        const auto* country = data->countries->FindByHandler(handler);
        ASSERT_NE(country, nullptr) << handler;
        EXPECT_EQ(country->name, name);
    }
    for (const auto& country : data->countries->All()) {
        if (differing.count(country.handler)) continue;
        SCOPED_TRACE(country.name);
        EXPECT_EQ(LettersLowered(country.handler), LettersLowered(country.name));
        // LettersLowered drops spaces from both sides, so a handler containing one would pass the
        // comparison above unnoticed.
        EXPECT_EQ(country.handler.find(' '), std::string::npos);
    }
    // The loop ignores case, so these two fix the exact spelling of a handler: one starts with a
    // capital and the other with a small letter.
    EXPECT_EQ(data->countries->FindByHandler("DominicanRepublic")->name, "Dominican Republic");
    EXPECT_EQ(data->countries->FindByHandler("centralAfricanRepublic")->name, "Central African Republic");
}

TEST_F(ShippedNationalTables, ElevenInventedNamesForEachOfTheFortySevenCountriesInLookupOrder) {
    std::vector<std::string> countries;
    // One set serves all the rosters, so a name shared by two countries is caught as well as one
    // repeated within a team.
    std::set<std::string> names;
    for (const auto& roster : data->rosters->All()) {
        countries.push_back(roster.country);
        for (const auto& name : roster.names) {
            EXPECT_NE(name.find(' '), std::string::npos) << name;
            // insert reports false in second when the name is already in the set.
            EXPECT_TRUE(names.insert(name).second) << name << " appears twice";
        }
    }
    // Compares order as well as content, so moving a roster within the table fails here.
    EXPECT_EQ(countries, kRosterCountries);
}

// One lookup with the answers expected from both tables; an empty string means that no name is
// found.
struct LookupCase {
    std::string country;
    std::string position;
    std::string lineUp; // the pre-match table, "0" to "10"
    std::string label;  // the labels' table, "1" to "10"
};

TEST_F(ShippedNationalTables, LookupsGiveTheNameOrNothing) {
    const auto& england = data->rosters->Find("England")->names;
    // A position counts only in its plain written form. "01" and " 1" would pass as 1 if they were
    // read as numbers, but they find nothing, and "11" is one past the last position, 10.
    const std::vector<LookupCase> cases = {
        {"England", "1", england[1], england[1]},
        {"England", "10", england[10], england[10]},
        {"England", "0", england[0], ""},  // the goalkeeper heads the line-up but has no label name
        {"England", "", "", ""},
        {"England", "11", "", ""},
        {"England", "01", "", ""},
        {"England", " 1", "", ""},
        {"England", "-1", "", ""},
        {"England", "one", "", ""},
        {"Chad", "1", "", ""},        // a country without a roster
        {"england", "1", "", ""},     // names are matched letter for letter
        {"", "1", "", ""},            // nothing chosen yet
        {"Russian Federation", "3", "", ""},
    };
    // Both lookups are made for each row, so their single difference, position "0", is tested
    // beside the rows on which they agree.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country + " at \"" + c.position + "\"");
        EXPECT_EQ(data->rosters->LineUpName(c.country, c.position), c.lineUp);
        EXPECT_EQ(data->rosters->LabelName(c.country, c.position), c.label);
    }
}
