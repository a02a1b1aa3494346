#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

// Pixels in rows from the top, `channels` bytes each (3: RGB, 4: RGBA).
struct Image {
    int width = 0;
    int height = 0;
    int channels = 4;
    std::vector<std::uint8_t> pixels;

    Image() = default;
    Image(int width, int height, int channels);

    bool empty() const { return width <= 0 || height <= 0; }
    std::uint8_t* At(int x, int y) { return &pixels[(static_cast<std::size_t>(y) * width + x) * channels]; }
    const std::uint8_t* At(int x, int y) const { return &pixels[(static_cast<std::size_t>(y) * width + x) * channels]; }
    // Writes a colour (components 0..1, clamped); the alpha is dropped from an RGB image.
    void Set(int x, int y, const Color& colour);
    Color Get(int x, int y) const;
    void Fill(const Color& colour);
    // Turns the rows upside down (OpenGL reads the screen from the bottom row up).
    void FlipRows();
};

namespace ImageFile {

// Writes the image as a PNG; false with a one-line reason in `error` when it cannot.
bool WritePng(const Image& image, const std::string& path, std::string& error);
// Reads a PNG (or any format stb_image knows) into RGB or RGBA; false with a reason when it cannot.
bool Read(const std::string& path, Image& image, std::string& error, int channels = 3);

} // namespace ImageFile

} // namespace engine
