/*
 * Maps text to a render quality and back: known software rasterisers are searched for inside the
 * OpenGL renderer string, while the setting names must match exactly, lower case included.
 */
#include "engine/render/RenderQuality.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {

RenderQuality QualityForRenderer(std::string_view rendererString) {
    std::string lower(rendererString);
    // Lower-casing first lets "SwiftShader" or "LLVMpipe" match anywhere in the string; the
    // unsigned char parameter keeps tolower defined for bytes above 127.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader", "lavapipe"})
        if (lower.find(software) != std::string::npos) return RenderQuality::Light;
    return RenderQuality::Full;
}

std::optional<RenderQuality> ParseRenderQuality(std::string_view name) {
    if (name == "auto") return RenderQuality::Auto;
    if (name == "light") return RenderQuality::Light;
    if (name == "full") return RenderQuality::Full;
    return std::nullopt;
}

const char* RenderQualityName(RenderQuality quality) {
    switch (quality) {
    case RenderQuality::Auto: return "auto";
    case RenderQuality::Light: return "light";
    case RenderQuality::Full: return "full";
    }
    // Reached only by a value outside the enumerators.
    return "auto";
}

} // namespace engine
