// The score as the national screens show it and the record of the last ten results in the store.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "support/ScratchPlayerPrefs.h"
#include "engine/prefs/PlayerPrefs.h"
#include "national/ResultsRecord.h"
#include "national/ScoreTexts.h"
#include "national/ScoresScreen.h"

using engine::PlayerPrefs;

// Each "T1" and "T2" becomes one space before the line is reversed, which is why two spaces stand
// on either side: "T2 1-2 T1" turns into "  1-2  " and then into "  2-1  ".
TEST(DisplayedScore, TakesTheShortNamesOutAndReversesTheWholeLine) {
    struct Case {
        std::string scoreLine, displayed;
    };
    const std::vector<Case> cases = {
        {"T2 1-2 T1", "  2-1  "},          // the home goals come first
        {"T2 0-0 T1", "  0-0  "},
        {"T2 3-0 T1", "  0-3  "},
        {"0 - 0", "0 - 0"},                 // the kick-off score reads the same both ways
        {"", ""},
        {"T2 0-10 T1", "  01-0  "},         // ten or more goals read backwards, as the line is reversed
        {"T2 12-1 T1", "  1-21  "},
        {"AWY 1-0 HOM", "MOH 0-1 YWA"},     // other short names stay, reversed with the rest
        {"T1T2", "  "},
        {"T22 1-0 T11", "1  0-1 2 "},       // every "T1", then every "T2", wherever it stands
        {"Çad 1-0 T1", "  0-1 daÇ"},        // a character outside ASCII stays whole
    };
    for (const Case& c : cases) EXPECT_EQ(ScoreTexts::DisplayedScore(c.scoreLine), c.displayed) << c.scoreLine;
}

// GoogleTest builds a new fixture for each test, so the scratch store is opened anew each time;
// the tests below count on keys being absent until they write them.
class StoreTest : public ::testing::Test {
protected:
    scenetest::ScratchPlayerPrefs prefs{"brennicup-national"};
};

// The line is country, space, displayed score, space, country. The score brings two spaces of its
// own on each side, so three stand between "England" and "2-1".
TEST_F(StoreTest, TheResultLineNamesTheChosenCountriesAroundTheDisplayedScore) {
    // With nothing stored the two joining spaces are what remains.
    EXPECT_EQ(ScoreTexts::CurrentResultLine(), "  ") << "nothing chosen, nothing scored";
    PlayerPrefs::SetString("selectedTeam1", "England");
    PlayerPrefs::SetString("selectedTeam2", "Russian Federation");
    PlayerPrefs::SetString("skor1", "T2 1-2 T1");
    EXPECT_EQ(ScoreTexts::CurrentDisplayedScore(), "  2-1  ");
    EXPECT_EQ(ScoreTexts::CurrentResultLine(), "England   2-1   Russian Federation");
}

// Hours 0 and 12 both show as 12 and the designator tells them apart; later hours lose twelve, so
// 13 becomes "01". Each field is padded to two digits.
TEST(RecordDate, IsATwelveHourClockWithTheDesignator) {
    struct Case {
        int year, month, day, hour, minute, second;
        std::string text;
    };
    const std::vector<Case> cases = {
        {2024, 1, 1, 0, 5, 9, "2024-01-01 12:05:09 AM"},   // midnight is twelve
        {2024, 1, 1, 9, 7, 3, "2024-01-01 09:07:03 AM"},
        {2024, 6, 30, 12, 0, 0, "2024-06-30 12:00:00 PM"}, // noon is twelve, after midday
        {2024, 6, 30, 13, 5, 9, "2024-06-30 01:05:09 PM"},
        {1999, 12, 31, 23, 59, 59, "1999-12-31 11:59:59 PM"},
    };
    for (const Case& c : cases) {
        std::tm time{};
        // std::tm counts years from 1900 and months from 0, so June 2024 is stored as 124 and 5.
        time.tm_year = c.year - 1900;
        time.tm_mon = c.month - 1;
        time.tm_mday = c.day;
        time.tm_hour = c.hour;
        time.tm_min = c.minute;
        time.tm_sec = c.second;
        EXPECT_EQ(ResultsRecord::FormatDate(time), c.text);
    }
}

TEST(RecordDate, UsesTheLocalTimeZone) {
    const char* previous = std::getenv("TZ");
    // Copied before setenv, which may invalidate the pointer getenv returned; afterwards the
    // pointer serves just to tell whether TZ was set at all.
    const std::string saved = previous ? previous : "";
    setenv("TZ", "UTC", 1);
    // Makes the C library read TZ again; without it the conversion could go on using the earlier
    // zone.
    tzset();
    // 1704067200 is midnight UTC at the start of 2024, so the moment is 13:00 UTC, and 22:00 in
    // the zone set further down.
    const auto moment = std::chrono::system_clock::time_point(std::chrono::seconds(1704067200 + 13 * 3600));
    EXPECT_EQ(ResultsRecord::FormatLocalDate(moment), "2024-01-01 01:00:00 PM");
    setenv("TZ", "JST-9", 1); // nine hours ahead of UTC
    tzset();
    EXPECT_EQ(ResultsRecord::FormatLocalDate(moment), "2024-01-01 10:00:00 PM");
    // The environment belongs to the whole process, so the zone goes back for later tests. The
    // checks above are EXPECTs, which do not leave the test early, so a failed one still gets
    // here.
    if (previous) setenv("TZ", saved.c_str(), 1);
    else unsetenv("TZ");
    tzset();
}

TEST_F(StoreTest, AFirstRunShowsTenEmptyEntries) {
    for (const std::string& entry : ResultsRecord::Entries()) EXPECT_EQ(entry, "");
    // Ten empty entries still have nine separators of two line breaks between them, eighteen in
    // all.
    EXPECT_EQ(ResultsRecord::RecordText(), "\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n");
    const ScoresScreen::Layout screen = ScoresScreen::Build(1280.0f);
    for (const auto& label : screen.entries) EXPECT_EQ(label.text, "");
}

// MacSayisi_2 holds the slot the next entry goes to, and slot n is stored under "Mac<n>_2". Write
// joins result and date with three spaces, then moves the slot on, from 9 back to 0.
TEST_F(StoreTest, EntriesGoRoundTheTenSlotsAndTheEleventhOverwritesTheOldest) {
    for (int match = 1; match <= 10; ++match) {
        // Match n finds slot n - 1 waiting; the first pass reads 0 although nothing has been
        // stored yet.
        EXPECT_EQ(PlayerPrefs::GetInt("MacSayisi_2"), match - 1);
        EXPECT_TRUE(ResultsRecord::Write("match " + std::to_string(match), "date"));
    }
    EXPECT_EQ(PlayerPrefs::GetInt("MacSayisi_2"), 0) << "after slot 9 comes slot 0";
    EXPECT_EQ(PlayerPrefs::GetString("Mac0_2"), "match 1   date");
    EXPECT_EQ(PlayerPrefs::GetString("Mac9_2"), "match 10   date");

    EXPECT_TRUE(ResultsRecord::Write("match 11", "later"));
    EXPECT_EQ(PlayerPrefs::GetString("Mac0_2"), "match 11   later");
    EXPECT_EQ(PlayerPrefs::GetString("Mac1_2"), "match 2   date");
    EXPECT_EQ(PlayerPrefs::GetInt("MacSayisi_2"), 1);

    const auto entries = ResultsRecord::Entries();
    // The record is the entries in the order Entries returns them, with a blank line between
    // neighbours and none at the end.
    std::string expected = entries[0];
    for (std::size_t i = 1; i < entries.size(); ++i) expected += "\n\n" + entries[i];
    EXPECT_EQ(ResultsRecord::RecordText(), expected);
}

TEST_F(StoreTest, ANextSlotOutsideTheRingWritesNothingAndStays) {
    // 10 is the first value past the last slot and -1 the last one before the first, so both edges
    // of the range 0 to 9 are covered.
    for (int slot : {12, 10, -1}) {
        PlayerPrefs::SetInt("MacSayisi_2", slot);
        EXPECT_FALSE(ResultsRecord::Write("result", "date"));
        EXPECT_EQ(PlayerPrefs::GetInt("MacSayisi_2"), slot);
    }
    for (const std::string& entry : ResultsRecord::Entries()) EXPECT_EQ(entry, "");
}

TEST(ScoresScreenLayout, PlacesTheButtonTitleAndTenEntries) {
    scenetest::ScratchPlayerPrefs prefs{"brennicup-national"};
    // Written to slot 3 alone, so finding it in label 3 shows that label and slot numbers agree.
    PlayerPrefs::SetString("Mac3_2", "England   1-0   Chad   2024-01-01 12:05:09 AM");
    const ScoresScreen::Layout screen = ScoresScreen::Build(1280.0f);
    EXPECT_EQ(screen.buttonText, "SELECT TEAMS");
    // On a screen 1280 wide the button runs from 1130 to 1250, which leaves 30 to the right edge.
    EXPECT_FLOAT_EQ(screen.button.x, 1130.0f);
    EXPECT_FLOAT_EQ(screen.button.y, 10.0f);
    EXPECT_FLOAT_EQ(screen.button.width, 120.0f);
    EXPECT_FLOAT_EQ(screen.button.height, 100.0f);
    EXPECT_EQ(screen.title.text, " - SCORES - ");
    EXPECT_FLOAT_EQ(screen.title.box.x, 50.0f);
    for (std::size_t slot = 0; slot < screen.entries.size(); ++slot) {
        EXPECT_FLOAT_EQ(screen.entries[slot].box.x, 10.0f);
        // Rows are 50 apart and start at 50: slot 0 lies at 50, slot 9 at 500.
        EXPECT_FLOAT_EQ(screen.entries[slot].box.y, 50.0f * static_cast<float>(slot + 1));
    }
    EXPECT_EQ(screen.entries[3].text, "England   1-0   Chad   2024-01-01 12:05:09 AM");
}
