/*
 * Holds 8-bit pictures in memory and moves them to and from image files through the stb libraries.
 * Set and Get convert between byte channels and float colours, and Fill goes through Set for each
 * pixel. The file functions report failure by returning false with a reason in the caller's
 * string.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include <stb_image.h>
#include <stb_image_write.h>

namespace engine {

namespace {
// Adding 0.5 rounds to nearest instead of down: 0.5 becomes 127.5 + 0.5 = 128, and 1.0 becomes
// 255.5, cut to 255.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
} // namespace

// Members initialise in the order they are declared, so the size of pixels is worked out from the
// width, height and channels already clamped here. The pixels start as zeros.
Image::Image(int w, int h, int c)
    : width(std::max(w, 0)), height(std::max(h, 0)), channels(std::clamp(c, 1, 4)),
      pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * static_cast<std::size_t>(channels)) {}

void Image::Set(int x, int y, const Color& colour) {
    std::uint8_t* p = At(x, y);
    const float values[4] = {colour.r, colour.g, colour.b, colour.a};
    for (int c = 0; c < channels; ++c) p[c] = ToByte(values[c]);
}

Color Image::Get(int x, int y) const {
    const std::uint8_t* p = At(x, y);
    // Channels the image does not have keep these values, so an RGB pixel reads back as opaque.
    Color colour{0, 0, 0, 1};
    float* values[4] = {&colour.r, &colour.g, &colour.b, &colour.a};
    for (int c = 0; c < channels; ++c) *values[c] = static_cast<float>(p[c]) / 255.0f;
    return colour;
}

void Image::Fill(const Color& colour) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) Set(x, y, colour);
}

void Image::FlipRows() {
    const std::size_t row = static_cast<std::size_t>(width) * static_cast<std::size_t>(channels);
    std::vector<std::uint8_t> swap(row);
    // The two indices meet in the middle, so the centre row of an odd height stays where it is and
    // an empty image is left alone.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        std::uint8_t* a = &pixels[static_cast<std::size_t>(top) * row];
        std::uint8_t* b = &pixels[static_cast<std::size_t>(bottom) * row];
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
}

namespace ImageFile {

bool WritePng(const Image& image, const std::string& path, std::string& error) {
    if (image.empty() || image.pixels.size() < static_cast<std::size_t>(image.width) * image.height * image.channels) {
        error = "there is no picture to write to " + path;
        return false;
    }
    const int stride = image.width * image.channels;
    // Encoded in memory and written here, so that a failure can say why ("Permission denied").
    std::vector<unsigned char> png;
    const auto append = [](void* into, void* data, int size) {
        auto* bytes = static_cast<unsigned char*>(data);
        static_cast<std::vector<unsigned char>*>(into)->insert(static_cast<std::vector<unsigned char>*>(into)->end(),
                                                             bytes, bytes + size);
    };
    if (!stbi_write_png_to_func(append, &png, image.width, image.height, image.channels, image.pixels.data(), stride)) {
        error = "cannot encode the picture for " + path;
        return false;
    }
    const auto fail = [&](int code) {
        error = "cannot write the picture to " + path + ": " + std::strerror(code);
        return false;
    };
    // O_TRUNC empties an existing file, so the file is opened only once encoding has succeeded.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(errno);
    std::size_t done = 0;
    while (done < png.size()) {
        // write may take fewer bytes than asked, so the loop goes on from done until the whole PNG
        // is out. An interrupted call is simply repeated.
        const ssize_t written = write(fd, png.data() + done, png.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) {
            // close can change errno, so the cause of the failed write is saved first.
            const int code = errno;
            close(fd);
            return fail(code);
        }
        done += static_cast<std::size_t>(written);
    }
    // Some file systems report a write error only on close, so its result decides success too.
    if (close(fd) != 0) return fail(errno);
    return true;
}

bool Read(const std::string& path, Image& image, std::string& error, int channels) {
    int w = 0, h = 0, fileChannels = 0;
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &fileChannels, channels);
    if (!data) {
        const char* reason = stbi_failure_reason();
        error = "cannot read the picture " + path + (reason ? std::string(": ") + reason : std::string());
        return false;
    }
    // Given a count from 1 to 4, stb_image converts to that many channels whatever the file holds,
    // so the new image and the decoded buffer have the same size.
    image = Image(w, h, channels);
    std::memcpy(image.pixels.data(), data, image.pixels.size());
    stbi_image_free(data);
    return true;
}

} // namespace ImageFile

} // namespace engine
