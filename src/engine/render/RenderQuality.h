#pragma once
#include <optional>
#include <string_view>

namespace engine {

// How much the renderer spends per pixel: Full draws with 4x multisampling and 8x anisotropic texture
// filtering; Light with neither, for renderers that rasterise on the CPU, where those two cost about
// half the frame rate. Auto picks one from the OpenGL renderer string when the window opens.
enum class RenderQuality { Auto, Light, Full };

// Light for the software rasterisers (llvmpipe, softpipe, swrast and the like), Full otherwise.
RenderQuality QualityForRenderer(std::string_view rendererString);
// "auto", "light" or "full"; empty for anything else.
std::optional<RenderQuality> ParseRenderQuality(std::string_view name);
const char* RenderQualityName(RenderQuality quality);

} // namespace engine
