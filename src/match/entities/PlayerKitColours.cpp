/*
 * Finds a kit's colours in a constant table. Both public functions go through Find, which compares
 * names exactly, case included, and turn its null result into an empty optional.
 */
#include "match/entities/PlayerKitColours.h"

#include <array>

namespace PlayerKitColours {
namespace {

// Rows are filled by position and the away tint comes before the home tint: RedKit is white for
// side 1 and red for side 0.
struct KitColours {
    std::string_view name;
    engine::Color awayTint;
    engine::Color homeTint;
    engine::Color radar;
};

constexpr engine::Color Rgb(float r, float g, float b) { return engine::Color{r, g, b, 1.0f}; }

// The size is written out, so a new row needs the count raised with it.
constexpr std::array<KitColours, 8> kKits{{
    {"BlueKit", Rgb(0, 1, 1), Rgb(1, 1, 1), Rgb(0, 1, 1)},
    {"RedKit", Rgb(1, 1, 1), Rgb(1, 0, 0), Rgb(1, 0, 0)},
    {"YellowKit", Rgb(1, 0.92156863f, 0.015686275f), Rgb(1, 0.92156863f, 0.015686275f),
     Rgb(1, 0.92156863f, 0.015686275f)},
    {"GreenKit", Rgb(0, 1, 0), Rgb(0, 1, 0), Rgb(0, 1, 0)},
    {"GreyKit", Rgb(0.5f, 0.5f, 0.5f), Rgb(0.5f, 0.5f, 0.5f), Rgb(0.5f, 0.5f, 0.5f)},
    {"OrangeKit", Rgb(0.84705883f, 0.5254902f, 0.23137255f), Rgb(0.84705883f, 0.5254902f, 0.23137255f),
     Rgb(0.84705883f, 0.5254902f, 0.23137255f)},
    {"MaroonKit", Rgb(0.39607844f, 0, 0.12941177f), Rgb(0.39607844f, 0, 0.12941177f),
     Rgb(0.39607844f, 0, 0.12941177f)},
    {"LilaKit", Rgb(0.80784315f, 0.63529414f, 0.99215686f), Rgb(0.80784315f, 0.63529414f, 0.99215686f),
     Rgb(0.5803922f, 0.49411765f, 0.5803922f)},
}};

const KitColours* Find(std::string_view kitName) {
    for (const KitColours& kit : kKits)
        if (kit.name == kitName) return &kit;
    return nullptr;
}

} // namespace

std::optional<engine::Color> KitTint(std::string_view kitName, int side) {
    const KitColours* kit = Find(kitName);
    if (!kit) return std::nullopt;
    if (side == 1) return kit->awayTint;
    if (side == 0) return kit->homeTint;
    // A side other than 0 or 1 gets no tint, even for a known kit.
    return std::nullopt;
}

std::optional<engine::Color> RadarColour(std::string_view kitName) {
    const KitColours* kit = Find(kitName);
    if (!kit) return std::nullopt;
    return kit->radar;
}

} // namespace PlayerKitColours
