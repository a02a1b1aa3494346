/*
 * Keeps one process-wide table of layer names that lookups scan and renames edit in place, so a
 * mask reflects the names at the moment it is built.
 */
#include "engine/core/Layers.h"

#include <array>

namespace engine {
namespace {
// Filled on the first call, so it is ready even during static initialisation; unlisted slots stay
// empty, meaning unnamed.
std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> n{};
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    const auto& names = Names();
    // The lowest index wins if names repeat; an empty name never matches an unnamed slot.
    for (int i = 0; i < kLayerCount; ++i)
        if (!names[i].empty() && names[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[layer];
}

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (auto name : names) {
        const int layer = NameToLayer(name);
        // Skips -1, an undefined shift; "Water" and "UI" give 0x10 | 0x20 = 0x30.
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

// An empty name makes the layer unnamed again; an out-of-range index is ignored.
void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < kLayerCount) Names()[layer] = std::move(name);
}

} // namespace engine
