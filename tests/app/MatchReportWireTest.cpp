// A match report as a simulate worker hands it over: read back exactly as written, and bytes that
// are not a whole report (cut short anywhere, or with more after it) read as nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "app/MatchReportWire.h"

namespace {

MatchDayReport AReport() {
    MatchDayReport r;
    r.seed = 4242;
    r.choices.halfLength = 4.0f;
    r.choices.userKitIndex = 2;
    r.awayName = "Team002";
    r.awayShortName = "T2";
    r.homeName = "Team001";
    r.homeShortName = "T1";
    r.awayGoals = 1;
    r.homeGoals = 3;
    r.events.push_back({MatchDayEventKind::KickOff, 1, false, 0, 0, "T1", "", ""});
    r.events.push_back({MatchDayEventKind::Goal, 2, true, 101, 59, "T2", "T2 1-3 T1", "after a corner"});
    r.end = MatchDayEnd::FullTime;
    r.result = "Home Team Won";
    r.frames = 43210;
    r.simulatedSeconds = 720.0166666666667;
    r.inPlaySeconds = 1.0 / 3.0;
    r.outOfPlaySeconds = std::numeric_limits<double>::denorm_min();
    r.warnings.push_back({"a warning, with \"quotes\"\nand a new line", 7});
    return r;
}

TEST(MatchReportWire, AReportReadsBackExactlyAsWritten) {
    const MatchDayReport written = AReport();
    const std::string bytes = app::EncodeMatchReport(written);
    const auto read = app::DecodeMatchReport(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(app::EncodeMatchReport(*read), bytes);
    EXPECT_EQ(read->homeName, "Team001");
    EXPECT_EQ(read->events.size(), 2u);
    EXPECT_EQ(read->events[1].text, "T2 1-3 T1");
    EXPECT_EQ(read->events[1].note, "after a corner");
    EXPECT_TRUE(read->events[1].extraTime);
    EXPECT_EQ(read->inPlaySeconds, 1.0 / 3.0) << "bit for bit";
    EXPECT_EQ(read->outOfPlaySeconds, std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(read->warnings.at(0).message, written.warnings[0].message);
    EXPECT_EQ(read->warnings.at(0).count, 7);
    EXPECT_EQ(read->choices.halfLength, 4.0f);
}

TEST(MatchReportWire, BytesThatAreNotAWholeReportReadAsNothing) {
    const std::string bytes = app::EncodeMatchReport(AReport());
    for (std::size_t length = 0; length < bytes.size(); ++length)
        ASSERT_FALSE(app::DecodeMatchReport(std::string_view(bytes).substr(0, length))) << "cut at " << length;
    EXPECT_FALSE(app::DecodeMatchReport(bytes + '\0')) << "a byte more";

    // A list count far beyond what the bytes could hold is refused before anything is made of it.
    MatchDayReport empty;
    std::string huge = app::EncodeMatchReport(empty);
    const std::size_t countAt = huge.size() - sizeof(std::uint64_t);
    const std::uint64_t count = std::numeric_limits<std::uint64_t>::max();
    huge.replace(countAt, sizeof count, reinterpret_cast<const char*>(&count), sizeof count);
    EXPECT_FALSE(app::DecodeMatchReport(huge));
}

} // namespace
