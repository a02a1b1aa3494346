// The rendering quality picked from the OpenGL renderer string, and named on the command line.
#include <gtest/gtest.h>

#include "engine/render/RenderQuality.h"

using namespace engine;

namespace {

// The telling word may stand anywhere in a longer string. The Radeon row mentions LLVM yet expects
// Full, so LLVM alone must not select Light, while llvmpipe does. An empty string counts as
// unknown and gets Full.
TEST(RenderQuality, SoftwareRasterisersGetTheLightOne) {
    const struct {
        const char* renderer;
        RenderQuality expected;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", RenderQuality::Light},
        {"softpipe", RenderQuality::Light},
        {"Software Rasterizer", RenderQuality::Light},
        {"Mesa X11 swrast", RenderQuality::Light},
        {"Google SwiftShader", RenderQuality::Light},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", RenderQuality::Full},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", RenderQuality::Full},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)", RenderQuality::Full},
        {"", RenderQuality::Full},
    };
    for (const auto& c : cases) EXPECT_EQ(QualityForRenderer(c.renderer), c.expected) << c.renderer;
}

TEST(RenderQuality, NamesGoBothWays) {
    // Each value must survive being named and parsed again, so a renamed quality has to change in
    // both functions.
    for (RenderQuality q : {RenderQuality::Auto, RenderQuality::Light, RenderQuality::Full})
        EXPECT_EQ(ParseRenderQuality(RenderQualityName(q)), q);
    // A word that names no quality gives an empty result instead of falling back to Auto.
    EXPECT_FALSE(ParseRenderQuality("high"));
    EXPECT_FALSE(ParseRenderQuality(""));
}

} // namespace
