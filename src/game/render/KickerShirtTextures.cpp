/*
 * Paints the back of a shirt from a texture's name alone: the name selects the kit colours, and
 * the digits at its end are the number. The number is drawn from a small built-in digit grid,
 * enlarged in whole texels and centred, in the colour of the shorts.
 */
#include "game/render/KickerShirtTextures.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "game/render/KitPalette.h"

namespace KickerShirtTextures {

namespace {

// Digits 0 to 9 on a 3 × 5 grid, a row a string from the top; '#' is ink.
constexpr std::array<std::array<const char*, 5>, 10> kDigits{{
    {"###", "#.#", "#.#", "#.#", "###"}, {".#.", "##.", ".#.", ".#.", "###"}, {"###", "..#", "###", "#..", "###"},
    {"###", "..#", "###", "..#", "###"}, {"#.#", "#.#", "###", "..#", "..#"}, {"###", "#..", "###", "..#", "###"},
    {"###", "#..", "###", "#.#", "###"}, {"###", "..#", "..#", ".#.", ".#."}, {"###", "#.#", "###", "#.#", "###"},
    {"###", "#.#", "###", "..#", "###"},
}};
// The sizes must match kDigits; the gap is in grid cells too.
constexpr int kGlyphWidth = 3, kGlyphHeight = 5, kGlyphGap = 1;

} // namespace

// Reads only the digits at the very end of the name, so "kit07" gives 7. The result 0 stands for
// no number.
int NumberOf(std::string_view textureName) {
    std::size_t start = textureName.size();
    while (start > 0 && std::isdigit(static_cast<unsigned char>(textureName[start - 1]))) --start;
    // More digits than a shirt holds are not a shirt number.
    if (start == textureName.size() || textureName.size() - start > 3) return 0;
    // At most three digits get here, so the conversion cannot fail or overflow.
    return std::stoi(std::string(textureName.substr(start)));
}

engine::Image Back(std::string_view textureName, int size) {
    engine::Image image(size, size, 4);
    const KitLook kit = KitPalette::ForTexture(textureName);
    image.Fill(kit.shirt);
    const int number = NumberOf(textureName);
    // Without a number the plain shirt is the finished image.
    if (number <= 0) return image;
    const std::string digits = std::to_string(number);
    const int count = static_cast<int>(digits.size());
    // Gaps lie only between digits, so two digits take 3 + 1 + 3 = 7 cells.
    const int gridWidth = count * kGlyphWidth + (count - 1) * kGlyphGap;
    // Texels per grid cell: the number fills about two thirds of the width.
    const int cell = std::max(1, std::min(size * 2 / 3 / gridWidth, size * 3 / 4 / kGlyphHeight));
    // For "10" at size 64 the width allows 42 / 7 = 6 texels a cell and the height 48 / 5 = 9, so
    // 6 is used. The number is then 42 by 30 texels, starting at 11, 17. A single digit is held by
    // the height instead.
    const int left = (size - gridWidth * cell) / 2, top = (size - kGlyphHeight * cell) / 2;
    for (int d = 0; d < count; ++d) {
        const auto& glyph = kDigits[static_cast<std::size_t>(digits[static_cast<std::size_t>(d)] - '0')];
        // Each digit starts four cells after the one before, 24 texels in that example, so the
        // second begins at 35.
        const int glyphLeft = left + d * (kGlyphWidth + kGlyphGap) * cell;
        for (int row = 0; row < kGlyphHeight; ++row)
            for (int column = 0; column < kGlyphWidth; ++column) {
                if (glyph[static_cast<std::size_t>(row)][column] != '#') continue;
                // Every inked cell becomes a solid square of cell by cell texels, which keeps the
                // edges sharp.
                for (int y = 0; y < cell; ++y)
                    for (int x = 0; x < cell; ++x)
                        image.Set(glyphLeft + column * cell + x, top + row * cell + y, kit.shorts);
            }
    }
    return image;
}

} // namespace KickerShirtTextures
