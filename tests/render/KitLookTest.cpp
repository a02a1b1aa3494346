// Kit colours from texture names, and the players of a real match dressed by them: the two sides and
// the goalkeepers never look alike.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "game/data/InGameKitDto.h"
#include "game/render/KitPalette.h"
#include "game/render/PlayerPainter.h"
#include "match/entities/Player.h"
#include "scenes/GameSetup.h"
#include "support/MatchHarness.h"

namespace {

using engine::Color;

// Straight-line distance between two colours in red, green and blue, with alpha ignored. For
// channels from 0 to 1 it runs from 0 to about 1.73; pure red and pure blue are about 1.41 apart.
float Distance(const Color& a, const Color& b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

struct KitCase {
    const char* texture;
    const char* sameAs; // a name that must give the same kit (a printed shirt), or null
};

class KitPaletteNameTest : public ::testing::TestWithParam<KitCase> {};

TEST_P(KitPaletteNameTest, KnowsEveryShippedKitAndItsPrintedShirts) {
    EXPECT_TRUE(KitPalette::Knows(GetParam().texture));
    // A null here means that only Knows is checked. Otherwise both names must give the same shirt
    // and shorts, as BlueKit7 and BlueKit do.
    if (GetParam().sameAs) {
        const KitLook a = KitPalette::ForTexture(GetParam().texture);
        const KitLook b = KitPalette::ForTexture(GetParam().sameAs);
        EXPECT_EQ(a.shirt, b.shirt);
        EXPECT_EQ(a.shorts, b.shorts);
    }
}

// The texture name becomes part of the test's name, where GoogleTest accepts only letters, digits
// and, in some versions, underscores, and each name must be unique.
INSTANTIATE_TEST_SUITE_P(Kits, KitPaletteNameTest,
                         ::testing::Values(KitCase{"BlueKit", nullptr}, KitCase{"BlueKit7", "BlueKit"},
                                           KitCase{"RedKit10", "RedKit"}, KitCase{"YellowKit", nullptr},
                                           KitCase{"GreenKit", nullptr}, KitCase{"GreyKit", nullptr},
                                           KitCase{"OrangeKit", nullptr}, KitCase{"MaroonKit", nullptr},
                                           KitCase{"LilaKit", nullptr}, KitCase{"GoalKeeperGreenKit", nullptr},
                                           KitCase{"GoalKeeperBlackKit", nullptr}, KitCase{"GoalKeeperGreyKit", nullptr}),
                         [](const auto& info) { return std::string(info.param.texture); });

TEST(KitPaletteTest, EveryOutfieldKitHasItsOwnShirt) {
    const char* kits[] = {"BlueKit", "RedKit", "YellowKit", "GreenKit", "GreyKit", "OrangeKit", "MaroonKit", "LilaKit"};
    // Every pair is compared in both orders. Turning one side into a std::string makes the test
    // below compare the text and not the pointers.
    for (const char* a : kits)
        for (const char* b : kits)
            if (std::string(a) != b) {
                EXPECT_GT(Distance(KitPalette::ForTexture(a).shirt, KitPalette::ForTexture(b).shirt), 0.2f) << a << " " << b;
            }
}

TEST(KitPaletteTest, AnUnknownNameStillShowsAPlayer) {
    EXPECT_FALSE(KitPalette::Knows("NoSuchKit"));
    EXPECT_FALSE(KitPalette::Knows(""));
    const KitLook look = KitPalette::ForTexture("NoSuchKit");
    // ForTexture still returns a kit for a name that Knows rejects. A sum above 1.5 out of 3 means
    // its shirt is lighter than middle grey.
    EXPECT_GT(look.shirt.r + look.shirt.g + look.shirt.b, 1.5f);
}

TEST(KitPaletteTest, TheTintMultipliesEveryPart) {
    const KitLook white = KitPalette::ForTexture("RedKit");
    // A tint of (1, 0, 0) multiplies green by 0 and red by 1. Both products are exact, so the
    // checks can use equality without a tolerance.
    const KitLook red = KitPalette::Tinted(white, {1, 0, 0, 1});
    EXPECT_EQ(red.shorts.g, 0.0f);
    EXPECT_EQ(red.shorts.r, white.shorts.r);
    EXPECT_EQ(KitPalette::Tinted(white, {1, 1, 1, 1}).shirt, white.shirt);
}

// The players of the shipped match: home in blue, away in red, goalkeepers in their own kits with
// gloves, whatever the preference store held before (the kit choices are stored before the scene).
class MatchKitLookTest : public ::testing::Test {
protected:
    static PlayerPainter::Look LookOf(const Player* player, int seed = 1) { return PlayerPainter::LookOf(*player, seed); }
};

TEST_F(MatchKitLookTest, BothSidesAndBothGoalkeepersCanBeToldApart) {
    matchtest::MatchHarness harness;
    // As the window's match day does before loading: the computer's kit first, then the user's.
    engine::PlayerPrefs::SetString(InGameKitDto::FirstKitKey, "RedKit");
    engine::PlayerPrefs::SetString(InGameKitDto::SecondKitKey, "BlueKit");
    // The players must be loaded after the kit names are stored, or they would be dressed from
    // whatever the store held before.
    harness.Load();
    ASSERT_TRUE(harness.StartMatch());
    const auto home = harness.players(0);
    const auto away = harness.players(1);
    // The checks below index the lists up to 10, so a short side has to stop the test here.
    ASSERT_EQ(home.size(), 11u);
    ASSERT_EQ(away.size(), 11u);

    // Index 0 is the goalkeeper and 1 to 10 are the outfield players; number 5 serves as the
    // sample for the whole side.
    const Color homeShirt = LookOf(home[5]).kit.shirt;
    const Color awayShirt = LookOf(away[5]).kit.shirt;
    // Compares channels instead of an exact colour, so the shade may be adjusted as long as blue
    // leads red by more than 0.3, and the other way round for the away side.
    EXPECT_GT(homeShirt.b, homeShirt.r + 0.3f) << "home plays in blue";
    EXPECT_GT(awayShirt.r, awayShirt.b + 0.3f) << "away plays in red";
    // Starts at 1 to leave out the goalkeeper, whose kit is meant to differ. The small tolerance
    // asks for practically the same shirt on the rest of the side.
    for (std::size_t i = 1; i < 11; ++i) {
        EXPECT_LT(Distance(LookOf(home[i]).kit.shirt, homeShirt), 0.05f) << i;
        EXPECT_LT(Distance(LookOf(away[i]).kit.shirt, awayShirt), 0.05f) << i;
    }
    const PlayerPainter::Look homeKeeper = LookOf(home[0]);
    const PlayerPainter::Look awayKeeper = LookOf(away[0]);
    // Each goalkeeper is held against both outfield shirts, and afterwards the two goalkeepers
    // against each other.
    for (const Color& outfield : {homeShirt, awayShirt}) {
        EXPECT_GT(Distance(homeKeeper.kit.shirt, outfield), 0.3f);
        EXPECT_GT(Distance(awayKeeper.kit.shirt, outfield), 0.3f);
    }
    EXPECT_GT(Distance(homeKeeper.kit.shirt, awayKeeper.kit.shirt), 0.3f);
    // Gloves on the goalkeepers' hands only.
    EXPECT_NE(homeKeeper.hands, homeKeeper.skin);
    EXPECT_EQ(LookOf(home[3]).hands, LookOf(home[3]).skin);
}

TEST_F(MatchKitLookTest, SkinAndHairStayTheSameFromFrameToFrame) {
    matchtest::MatchHarness harness;
    ASSERT_TRUE(harness.StartMatch());
    const Player* player = harness.players(0)[4];
    const PlayerPainter::Look first = LookOf(player, 5);
    // The seed is 5 both times, so a difference after these 30 steps could only come from the
    // match state leaking into skin or hair.
    harness.Step(30);
    const PlayerPainter::Look later = LookOf(player, 5);
    EXPECT_EQ(first.skin, later.skin);
    EXPECT_EQ(first.hair, later.hair);
}

} // namespace
