// Flags as image resources "Flags2/<country name>": every country has one of the package's size,
// England's is drawn, and any other path gives an empty picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/files/DataFolder.h"
#include "national/FlagImages.h"

namespace {

class FlagImagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Setting a sink hands back the one it replaces, which is kept so that TearDown can
        // restore it. The new sink captures this fixture, so it must not stay installed after the
        // test. Lines of other kinds are dropped.
        previousSink = engine::Debug::SetSink(
            [this](engine::LogKind kind, const std::string& line) {
                if (kind == engine::LogKind::Warning) warnings.push_back(line);
            });
    }
    void TearDown() override { engine::Debug::SetSink(std::move(previousSink)); }

    static std::shared_ptr<const national::CountryTable> Countries() {
        // The country table is loaded on first use and then shared, as const, by all tests of this
        // class.
        static const auto table = LoadDataFolder().countries;
        return table;
    }

    engine::Debug::Sink previousSink;
    std::vector<std::string> warnings;
};

// Allows a difference of 2 per channel, so a red of 206 accepts 204 to 208. Alpha is not compared.
bool IsColour(const engine::Image& image, int x, int y, int r, int g, int b) {
    const std::uint8_t* p = image.At(x, y);
    return std::abs(p[0] - r) <= 2 && std::abs(p[1] - g) <= 2 && std::abs(p[2] - b) <= 2;
}

} // namespace

TEST_F(FlagImagesTest, EveryCountryResolvesToAReadablePictureOfThePackagesSize) {
    national::FlagImages flags(Countries());
    for (const auto& country : Countries()->All()) {
        SCOPED_TRACE(country.name);
        const engine::Image& image = flags.Load("Flags2/" + country.name);
        EXPECT_FALSE(image.empty());
        EXPECT_EQ(image.width, national::FlagImages::Width);
        EXPECT_EQ(image.height, national::FlagImages::Height);
        EXPECT_EQ(image.channels, 4);
    }
    // The message is built on failure alone, so front() is not called on an empty list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    // Comparing addresses shows that both calls return the same stored picture and not two equal
    // ones.
    EXPECT_EQ(&flags.Load("Flags2/Russian Federation"), &flags.ForCountry("Russian Federation"))
        << "read once, kept";
}

TEST_F(FlagImagesTest, TheFullNamesAndRegionsFindTheirFiles) {
    // Only file names are compared here, so the folder need not exist.
    national::FlagImages flags(Countries(), "/flags");
    EXPECT_EQ(flags.FileOf("Russian Federation"), "/flags/ru.png");
    EXPECT_EQ(flags.FileOf("Scotland"), "/flags/_scotland.png");
    EXPECT_EQ(flags.FileOf("Wales"), "/flags/_wales.png");
    // Names have to be given just as the country table spells them. An empty result means no file,
    // either because the flag is drawn or, as with "Russia", because the name is not in the table.
    EXPECT_EQ(flags.FileOf("RepublicCongo"), "/flags/cg.png");
    EXPECT_EQ(flags.FileOf("Tunusia"), "/flags/tn.png");
    EXPECT_EQ(flags.FileOf("England"), "") << "England's flag is drawn";
    EXPECT_EQ(flags.FileOf("Russia"), "");
}

TEST_F(FlagImagesTest, EnglandIsARedCrossOnWhite) {
    national::FlagImages flags(Countries());
    const engine::Image& england = flags.Load("Flags2/England");
    ASSERT_EQ(england.width, 320);
    ASSERT_EQ(england.height, 240);
    // The samples follow the middle row, y 120, and the middle column, x 160, out towards the
    // edges. The white samples lie 20 pixels in from two opposite corners.
    EXPECT_TRUE(IsColour(england, 160, 120, 206, 17, 36)) << "centre";
    EXPECT_TRUE(IsColour(england, 5, 120, 206, 17, 36)) << "the bar reaches the hoist";
    EXPECT_TRUE(IsColour(england, 160, 2, 206, 17, 36)) << "the upright reaches the top";
    EXPECT_TRUE(IsColour(england, 20, 20, 255, 255, 255)) << "top-left quarter";
    EXPECT_TRUE(IsColour(england, 300, 220, 255, 255, 255)) << "bottom-right quarter";
}

TEST_F(FlagImagesTest, AnyOtherPathLeavesThePictureEmptyAndSaysNothing) {
    national::FlagImages flags(Countries());
    // Covers a missing name, an unknown country, wrong case in the name or the prefix, a missing
    // prefix, an empty path and a trailing slash.
    for (const std::string path : {"Flags2/", "Flags2/Atlantis", "Flags2/russian federation", "Argentina",
                                   "flags2/Argentina", "", "Flags2/Argentina/"}) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(flags.Load(path).empty());
    }
    EXPECT_TRUE(warnings.empty());
}

TEST_F(FlagImagesTest, AMissingFlagFileGivesAnEmptyPictureAndOneWarning) {
    national::FlagImages flags(Countries(), "/nonexistent-flag-folder");
    EXPECT_TRUE(flags.Load("Flags2/Argentina").empty());
    // The second load adds no warning, so a failed read is remembered just as a good one is.
    EXPECT_TRUE(flags.Load("Flags2/Argentina").empty());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Argentina"), std::string::npos) << warnings[0];
    EXPECT_FALSE(flags.Load("Flags2/England").empty()) << "a drawn flag needs no file";
}
