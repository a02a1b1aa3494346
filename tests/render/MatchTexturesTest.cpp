// The generated pictures: the grass shows its two mown bands and tiles without a seam, the net is
// holes and strings, the ball is white with dark patches, and making them never touches the game's
// random generator (drawing must not change how a match plays).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "game/render/MatchTextures.h"

namespace {

float Brightness(const engine::Color& c) { return (c.r + c.g + c.b) / 3.0f; }

// Averaging a whole row evens out differences between single pixels, which leaves the brightness
// of the band.
float RowBrightness(const engine::Image& image, int y) {
    float sum = 0.0f;
    for (int x = 0; x < image.width; ++x) sum += Brightness(image.Get(x, y));
    return sum / static_cast<float>(image.width);
}

TEST(MatchTexturesTest, GrassHasALightAndADarkBandAndIsGreen) {
    const engine::Image grass = MatchTextures::Grass(128);
    float light = 0.0f, dark = 0.0f;
    // Rows 0 to 63 are the light band and 64 to 127 the dark one. Both sums cover 64 rows, so they
    // can be compared without dividing.
    for (int y = 0; y < 64; ++y) light += RowBrightness(grass, y);
    for (int y = 64; y < 128; ++y) dark += RowBrightness(grass, y);
    EXPECT_GT(light, dark * 1.1f);
    // Steps of 9 and 7 sample 15 * 19 = 285 pixels spread over the picture instead of reading
    // every one.
    for (int y = 0; y < 128; y += 9)
        for (int x = 0; x < 128; x += 7) {
            const engine::Color c = grass.Get(x, y);
            EXPECT_GT(c.g, c.r);
            EXPECT_GT(c.g, c.b);
        }
}

TEST(MatchTexturesTest, GrassTilesWithoutASeam) {
    // Across the wrap the picture changes no more than it does between neighbours inside it.
    const engine::Image grass = MatchTextures::Grass(128);
    auto columnStep = [&](int a, int b) {
        float sum = 0.0f;
        // Absolute differences are summed so that lighter and darker rows cannot cancel out. Only
        // the light band's rows are used.
        for (int y = 0; y < 64; ++y) sum += std::abs(Brightness(grass.Get(a, y)) - Brightness(grass.Get(b, y)));
        return sum / 64.0f;
    };
    // Columns 127 and 0 become neighbours when the picture repeats, while 63 and 64 are ordinary
    // neighbours. The added 0.02 keeps the limit above zero where the inner columns hardly differ.
    EXPECT_LT(columnStep(127, 0), 2.0f * columnStep(63, 64) + 0.02f);
}

TEST(MatchTexturesTest, TheNetIsStringsAroundHoles) {
    const engine::Image net = MatchTextures::Net(64, 4);
    int holes = 0, strings = 0;
    // An alpha of 0 counts as a hole and anything else as string, so soft string edges count as
    // string.
    for (int y = 0; y < net.height; ++y)
        for (int x = 0; x < net.width; ++x) (net.At(x, y)[3] == 0 ? holes : strings)++;
    EXPECT_GT(holes, strings);
    EXPECT_GT(strings, 0);
    EXPECT_EQ(net.At(0, 0)[3], 255);
    // 64 pixels over 4 meshes give 16 each, so (8, 8) is the middle of the first one and (0, 0)
    // lies on its string.
    EXPECT_EQ(net.At(8, 8)[3], 0);
}

TEST(MatchTexturesTest, TheBallIsMostlyWhiteWithDarkPatches) {
    const engine::Image ball = MatchTextures::Ball(128, 64);
    int dark = 0, white = 0;
    for (int y = 0; y < ball.height; ++y)
        for (int x = 0; x < ball.width; ++x) {
            const float b = Brightness(ball.Get(x, y));
            // Each comparison adds 0 or 1. Pixels between the two limits count as neither, so the
            // shares need not add up to 1.
            dark += b < 0.3f;
            white += b > 0.8f;
        }
    const float total = static_cast<float>(ball.width * ball.height);
    EXPECT_GT(white / total, 0.5f);
    EXPECT_GT(dark / total, 0.08f);
    EXPECT_LT(dark / total, 0.35f);
}

TEST(MatchTexturesTest, TheCrowdIsMadeTheSameEveryTime) {
    const engine::Image a = MatchTextures::Crowd(16, 4, 8);
    const engine::Image b = MatchTextures::Crowd(16, 4, 8);
    EXPECT_EQ(a.pixels, b.pixels);
    // 16 * 8 gives the width and 4 * 8 the height.
    EXPECT_EQ(a.width, 128);
    EXPECT_EQ(a.height, 32);
}

TEST(MatchTexturesTest, MakingThePicturesLeavesTheGamesRandomNumbersAlone) {
    engine::Random::InitState(99);
    const float expected = engine::Random::value();
    engine::Random::InitState(99);
    (void)MatchTextures::Grass(32);
    (void)MatchTextures::Crowd(8, 2, 4);
    (void)MatchTextures::Ball(32, 16);
    (void)MatchTextures::Net(16, 2);
    // The same seed gives the same first number. Had any of the four pictures drawn from the
    // generator, this would be a later number of the sequence.
    EXPECT_EQ(engine::Random::value(), expected);
}

TEST(MatchTexturesTest, TheHashSpreadsOverTheUnitRange) {
    int low = 0, high = 0;
    for (int i = 0; i < 2000; ++i) {
        const float h = MatchTextures::Hash(i, i * 7, 3);
        ASSERT_GE(h, 0.0f);
        ASSERT_LT(h, 1.0f);
        (h < 0.5f ? low : high)++;
    }
    // An even spread would put about 1000 of the 2000 values in each half; 850 leaves room for
    // chance but catches a lopsided hash.
    EXPECT_GT(low, 850);
    EXPECT_GT(high, 850);
}

} // namespace
