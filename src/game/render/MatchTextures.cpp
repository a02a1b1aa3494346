/*
 * Paints the grass, crowd, ball and net pictures texel by texel into four-channel images. Hash
 * supplies all the randomness from texel or seat positions, each use with its own seed, so the
 * same arguments give the same picture every time. Grass lays noise over its bands, the crowd
 * picks a seat's look from its column and row, and the ball and net are pure geometry.
 */
#include "game/render/MatchTextures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace MatchTextures {

using engine::Color;
using engine::Image;

// Mixes the inputs in unsigned arithmetic, where overflow wraps by definition and negative
// coordinates are allowed. The low 24 bits fit a float exactly, so the result is at most 16777215
// / 16777216 and never 1.
float Hash(int x, int y, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFFFu) / 16777216.0f;
}

namespace {

// Smooth noise on a grid of `cell` texels, wrapping at `size` so the picture tiles.
float ValueNoise(int x, int y, int cell, int size, int seed) {
    const int cells = std::max(size / cell, 1);
    const int cx = x / cell, cy = y / cell;
    const float fx = static_cast<float>(x % cell) / static_cast<float>(cell);
    const float fy = static_cast<float>(y % cell) / static_cast<float>(cell);
    // Corner indices wrap, so the last cell blends into the first: size 256 with cell 32 gives 8
    // cells, and x = 255 lies in cell 7, whose right corner is 8 % 8 = 0. The join is seamless
    // only when cell divides size.
    auto corner = [&](int i, int j) { return Hash((cx + i) % cells, (cy + j) % cells, seed); };
    // Smoothstep weights flatten the blend at the cell borders, so the grid does not show; 0.25
    // becomes 0.15625.
    const float sx = fx * fx * (3.0f - 2.0f * fx), sy = fy * fy * (3.0f - 2.0f * fy);
    const float top = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * sx;
    const float bottom = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * sx;
    return top + (bottom - top) * sy;
}

Color Scale(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

} // namespace

Image Grass(int size) {
    Image image(size, size, 4);
    const Color light{0.25f, 0.50f, 0.19f, 1.0f};
    const Color dark{0.20f, 0.42f, 0.155f, 1.0f};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const Color band = y < size / 2 ? light : dark;
            const float patches = ValueNoise(x, y, std::max(size / 8, 1), size, 7) - 0.5f;
            const float blades = Hash(x, y, 11) - 0.5f;
            // The factor stays between 0.91 and 1.09, so the light band's green of 0.50 varies
            // from 0.455 to 0.545.
            image.Set(x, y, Scale(band, 1.0f + 0.10f * patches + 0.08f * blades));
        }
    return image;
}

Image Crowd(int seats, int rows, int seatPixels) {
    Image image(seats * seatPixels, rows * seatPixels, 4);
    image.Fill({0.16f, 0.17f, 0.20f, 1.0f});
    // Shirts in the colours of both ends, a few seats empty.
    const std::array<Color, 7> shirts{{{0.85f, 0.86f, 0.88f, 1},
                                       {0.12f, 0.26f, 0.70f, 1},
                                       {0.75f, 0.10f, 0.10f, 1},
                                       {0.92f, 0.80f, 0.20f, 1},
                                       {0.22f, 0.22f, 0.24f, 1},
                                       {0.15f, 0.45f, 0.25f, 1},
                                       {0.55f, 0.40f, 0.30f, 1}}};
    const std::array<Color, 3> faces{{{0.85f, 0.66f, 0.52f, 1}, {0.55f, 0.38f, 0.26f, 1}, {0.95f, 0.78f, 0.64f, 1}}};
    const Color seat{0.30f, 0.32f, 0.36f, 1.0f};
    for (int row = 0; row < rows; ++row)
        for (int s = 0; s < seats; ++s) {
            const int x0 = s * seatPixels, y0 = row * seatPixels;
            const bool empty = Hash(s, row, 3) < 0.08f;
            // A hash of 0.5 gives 3.5 and so shirt 3. The modulo guards the index should the
            // product ever round up to the size.
            const Color shirt = shirts[static_cast<std::size_t>(Hash(s, row, 5) * shirts.size()) % shirts.size()];
            const Color face = faces[static_cast<std::size_t>(Hash(s, row, 9) * faces.size()) % faces.size()];
            // Shifts the figure by -1, 0 or 1 pixels to break up the rows. The seat back stays
            // put, and the figure is cut off at its own seat's edge.
            const int lean = static_cast<int>(Hash(s, row, 13) * 3.0f) - 1;
            for (int py = 0; py < seatPixels; ++py)
                for (int px = 0; px < seatPixels; ++px) {
                    // Rows from the top: head in the upper third, shirt below, the seat back at the bottom.
                    const float fy = static_cast<float>(py) / static_cast<float>(seatPixels);
                    const float fx = static_cast<float>(px - lean) / static_cast<float>(seatPixels);
                    Color c{0, 0, 0, 0};
                    bool paint = false;
                    if (fy > 0.8f) {
                        c = seat;
                        paint = true;
                    } else if (!empty) {
                        const float dx = fx - 0.5f;
                        // At 8 pixels a seat, rows 0 to 2 can hold the head, 3 to 6 the shirt and
                        // 7 the seat back. Pixels that none of them paints keep the dark fill.
                        if (fy < 0.35f && dx * dx + (fy - 0.18f) * (fy - 0.18f) < 0.03f) c = face, paint = true;
                        else if (fy >= 0.35f && std::abs(dx) < 0.34f) c = shirt, paint = true;
                    }
                    if (paint) image.Set(x0 + px, y0 + py, c);
                }
        }
    return image;
}

Image Ball(int width, int height) {
    Image image(width, height, 4);
    // The twelve corners of an icosahedron are the centres of a football's pentagons.
    const float g = (1.0f + std::sqrt(5.0f)) * 0.5f;
    std::array<engine::Vec3, 12> centres{{{-1, g, 0}, {1, g, 0}, {-1, -g, 0}, {1, -g, 0}, {0, -1, g}, {0, 1, g},
                                          {0, -1, -g}, {0, 1, -g}, {g, 0, -1}, {g, 0, 1}, {-g, 0, -1}, {-g, 0, 1}}};
    for (auto& c : centres) c = glm::normalize(c);
    // The patches are round caps 0.36 radians in radius with a grey rim out to 0.40. Neighbouring
    // centres are about 1.11 radians apart, so two caps never meet. A larger cosine means a
    // smaller angle, hence the greater-than tests below.
    const float patch = std::cos(0.36f);
    const float edge = std::cos(0.40f);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(width);
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
            // v = 0 (the first row) is the south pole, as on the sphere mesh.
            const float polar = engine::Mathf::PI * (1.0f - v);
            const float around = u * 2.0f * engine::Mathf::PI;
            // At u = 0.25 and v = 0.5 both angles are a quarter turn, and d is (1, 0, 0).
            const engine::Vec3 d{std::sin(around) * std::sin(polar), std::cos(polar), std::cos(around) * std::sin(polar)};
            float best = -1.0f;
            for (const auto& c : centres) best = std::max(best, glm::dot(d, c));
            Color colour{0.96f, 0.96f, 0.94f, 1.0f};
            if (best > patch) colour = {0.10f, 0.10f, 0.12f, 1.0f};
            else if (best > edge) colour = {0.55f, 0.55f, 0.56f, 1.0f};
            image.Set(x, y, colour);
        }
    return image;
}

Image Net(int size, int cells) {
    Image image(size, size, 4);
    image.Fill({1, 1, 1, 0});
    // By default a cell is 64 / 4 = 16 texels, with strings at 0-1, 16-17, 32-33 and 48-49; the
    // next repeat closes the last mesh. The inner limit prevents a division by zero, the outer one
    // a modulo by zero.
    const int cell = std::max(size / std::max(cells, 1), 2);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (x % cell < 2 || y % cell < 2) image.Set(x, y, {0.95f, 0.95f, 0.95f, 1.0f});
    return image;
}

} // namespace MatchTextures
