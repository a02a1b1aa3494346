/*
 * Checks the pictures generated for teams, kits and formations by registering them from the loaded
 * game data and sampling pixels. Each test looks a picture up by the name the game uses and then
 * tests chosen points or counts bright pixels, so the drawings may change in detail as long as
 * those places keep their colours.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Sprites.h"
#include "game/data/KitDto.h"
#include "game/data/TeamDto.h"
#include "game/data/files/DataFolder.h"
#include "ui/GameSprites.h"

namespace {

// The tolerance is one and a half steps of an 8-bit channel, about 0.0059, so a colour rounded to
// bytes still matches while one two steps off (0.0078) does not. Alpha is not compared.
bool Near(const engine::Color& a, const engine::Color& b) {
    constexpr float kByteStep = 1.5f / 255.0f;
    return std::abs(a.r - b.r) < kByteStep && std::abs(a.g - b.g) < kByteStep && std::abs(a.b - b.b) < kByteStep;
}

class GameSpritesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Cleared first so that a picture registered by an earlier test cannot satisfy a lookup
        // here.
        engine::ui::Sprites::Clear();
        ui::GameSprites::RegisterAll(data);
    }
    GameData data = LoadDataFolder();
};

TEST_F(GameSpritesTest, EveryTeamGetsABadgeInItsFirstKitsColour) {
    for (const auto& team : data.teams) {
        const engine::Image* badge = engine::ui::Sprites::Find(ui::GameSprites::TeamBadge(*team));
        ASSERT_NE(badge, nullptr) << team->Name();
        // Low on the shield, away from the sash across it.
        const engine::Color body = badge->Get(badge->width * 3 / 10, badge->height * 7 / 10);
        EXPECT_TRUE(Near(body, team->Kits()[0]->Color())) << team->Name();
        // The corners around the shield are see-through.
        EXPECT_EQ(badge->Get(0, badge->height - 1).a, 0.0f);
    }
}

TEST_F(GameSpritesTest, EveryKitGetsAShirtInItsColour) {
    for (const auto& kit : data.kits) {
        const engine::Image* shirt = engine::ui::Sprites::Find(ui::GameSprites::KitIcon(*kit));
        ASSERT_NE(shirt, nullptr) << kit->Name();
        // The sample sits on the middle column, six tenths of the way along the height, where the
        // kit's colour is expected.
        EXPECT_TRUE(Near(shirt->Get(shirt->width / 2, shirt->height * 6 / 10), kit->Color())) << kit->Name();
    }
}

TEST_F(GameSpritesTest, EveryFormationGetsADiagramWithItsElevenPlayers) {
    for (const FormationTemplate& formation : data.formations) {
        const engine::Image* diagram = engine::ui::Sprites::Find(formation.icon);
        ASSERT_NE(diagram, nullptr) << formation.name;
        // White inside the touch lines, off the halfway line: the players' dots.
        int white = 0;
        for (int y = 3; y < diagram->height - 3; ++y)
            for (int x = 3; x < diagram->width - 3; ++x)
                if (std::abs(y - diagram->height / 2) > 1 && diagram->Get(x, y).g > 0.95f && diagram->Get(x, y).r > 0.95f)
                    ++white;
        constexpr int kDotArea = 70; // about pi * 5 * 5 pixels
        // With 70 pixels a dot, eleven dots make 770, between the bounds of 630 and 840.
        EXPECT_GT(white, 9 * kDotArea) << formation.name;
        EXPECT_LT(white, 12 * kDotArea) << formation.name;
    }
}

// Find answers null for an unknown name instead of a placeholder, which is what gives the null
// checks in the tests above their meaning.
TEST_F(GameSpritesTest, AnUnknownNameHasNoPicture) {
    EXPECT_EQ(engine::ui::Sprites::Find("Flags2/Atlantis"), nullptr);
    EXPECT_EQ(engine::ui::Sprites::Find(""), nullptr);
}

} // namespace
