// Pictures in memory and on disk: rows flip the way OpenGL reads them, and a PNG comes back as it
// was written, or the write says why it failed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/render/Image.h"

namespace {

// The process id keeps test runs going on at the same time out of each other's files. Only the
// path is made; nothing is created on disk.
std::filesystem::path TempFile(const char* name) {
    return std::filesystem::temp_directory_path() / ("brennicup-image-" + std::to_string(::getpid()) + "-" + name);
}

// Red grows with x and green with y, so swapped rows or columns change the pixels. Width and
// height must be at least 2, because each is divided by its size less one.
engine::Image Gradient(int w, int h, int channels) {
    engine::Image image(w, h, channels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.Set(x, y, {static_cast<float>(x) / (w - 1), static_cast<float>(y) / (h - 1), 0.5f, 1.0f});
    return image;
}

TEST(ImageTest, FlippingRowsSwapsTopAndBottomAndTwiceRestores) {
    const engine::Image original = Gradient(4, 5, 3);
    engine::Image flipped = original;
    flipped.FlipRows();
    // With five rows, row 0 trades places with row 4 and row 2 stays where it is.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(flipped.Get(x, y), original.Get(x, 4 - y));
    flipped.FlipRows();
    EXPECT_EQ(flipped.pixels, original.pixels);
}

TEST(ImageTest, SetClampsColoursIntoBytes) {
    engine::Image image(1, 1, 4);
    image.Set(0, 0, {2.0f, -1.0f, 0.5f, 1.0f});
    EXPECT_EQ(image.At(0, 0)[0], 255);
    EXPECT_EQ(image.At(0, 0)[1], 0);
    // 0.5 * 255 is 127.5, so 128 shows that the value is rounded; cutting it off would give 127.
    EXPECT_EQ(image.At(0, 0)[2], 128);
}

TEST(ImageFileTest, APngReadsBackAsItWasWritten) {
    // A row takes 37 * 3 = 111 bytes, not a multiple of four, so a mistake about row padding would
    // show in the comparison.
    const engine::Image picture = Gradient(37, 21, 3);
    const std::filesystem::path path = TempFile("roundtrip.png");
    std::string error;
    ASSERT_TRUE(engine::ImageFile::WritePng(picture, path.string(), error)) << error;
    engine::Image back;
    ASSERT_TRUE(engine::ImageFile::Read(path.string(), back, error)) << error;
    EXPECT_EQ(back.width, 37);
    EXPECT_EQ(back.height, 21);
    EXPECT_EQ(back.pixels, picture.pixels);
    std::filesystem::remove(path);
}

TEST(ImageFileTest, FailuresSayWhatWentWrong) {
    std::string error;
    // An unwritable place names the reason the system gave.
    const std::string folder = TempFile("a-folder.png").string();
    // A folder standing at the target path makes opening it for writing fail, even though the path
    // exists.
    std::filesystem::create_directories(folder);
    const struct {
        std::string path;
        std::string expected;
    } unwritable[] = {
        {"/nonexistent-folder/shot.png", "cannot write the picture to /nonexistent-folder/shot.png: No such file or directory"},
        {folder, "cannot write the picture to " + folder + ": Is a directory"},
    };
    for (const auto& c : unwritable) {
        // Cleared each time so that a message left by the previous case cannot satisfy the check.
        error.clear();
        EXPECT_FALSE(engine::ImageFile::WritePng(Gradient(4, 4, 3), c.path, error));
        EXPECT_EQ(error, c.expected);
    }
    std::filesystem::remove(folder);
    error.clear();
    EXPECT_FALSE(engine::ImageFile::WritePng(engine::Image{}, TempFile("empty.png").string(), error));
    EXPECT_FALSE(error.empty());

    const std::filesystem::path notPng = TempFile("garbage.png");
    { std::FILE* f = std::fopen(notPng.c_str(), "wb"); std::fputs("not a picture", f); std::fclose(f); }
    engine::Image image;
    error.clear();
    EXPECT_FALSE(engine::ImageFile::Read(notPng.string(), image, error));
    EXPECT_NE(error.find("garbage.png"), std::string::npos);
    std::filesystem::remove(notPng);
}

} // namespace
