/*
 * Turns a kit texture name into flat shirt, shorts and socks colours. Both public lookups go
 * through Find, which drops the shirt number and scans a small constant table, so ForTexture and
 * Knows agree on which names exist. The remaining functions multiply colours channel by channel to
 * apply a tint. There is no mutable state, so calls may come in any order.
 */
#include "game/render/KitPalette.h"

#include <array>
#include <cctype>

namespace KitPalette {

namespace {

struct Entry {
    std::string_view name;
    KitLook look;
};

constexpr engine::Color Rgb(float r, float g, float b) { return {r, g, b, 1.0f}; }
constexpr engine::Color kWhite = Rgb(0.93f, 0.93f, 0.93f);
constexpr engine::Color kBlack = Rgb(0.07f, 0.07f, 0.08f);

// Each look is listed as shirt, shorts, socks. The array size is written out, so it has to grow
// along with a new row.
constexpr std::array<Entry, 11> kKits{{
    {"BlueKit", {Rgb(0.10f, 0.27f, 0.78f), kWhite, Rgb(0.10f, 0.27f, 0.78f)}},
    {"RedKit", {Rgb(0.80f, 0.08f, 0.08f), kWhite, Rgb(0.80f, 0.08f, 0.08f)}},
    {"YellowKit", {Rgb(0.98f, 0.85f, 0.12f), Rgb(0.10f, 0.22f, 0.62f), kWhite}},
    {"GreenKit", {Rgb(0.08f, 0.55f, 0.20f), kWhite, Rgb(0.08f, 0.55f, 0.20f)}},
    {"GreyKit", {Rgb(0.62f, 0.62f, 0.65f), Rgb(0.25f, 0.25f, 0.28f), Rgb(0.62f, 0.62f, 0.65f)}},
    {"OrangeKit", {Rgb(0.98f, 0.50f, 0.08f), kWhite, Rgb(0.98f, 0.50f, 0.08f)}},
    {"MaroonKit", {Rgb(0.50f, 0.05f, 0.14f), kWhite, Rgb(0.50f, 0.05f, 0.14f)}},
    {"LilaKit", {Rgb(0.72f, 0.56f, 0.95f), kWhite, Rgb(0.72f, 0.56f, 0.95f)}},
    {"GoalKeeperGreenKit", {Rgb(0.35f, 0.85f, 0.25f), kBlack, Rgb(0.35f, 0.85f, 0.25f)}},
    {"GoalKeeperBlackKit", {Rgb(0.12f, 0.12f, 0.14f), kBlack, Rgb(0.12f, 0.12f, 0.14f)}},
    {"GoalKeeperGreyKit", {Rgb(0.42f, 0.44f, 0.48f), kBlack, Rgb(0.42f, 0.44f, 0.48f)}},
}};

constexpr KitLook kUnknown{Rgb(0.80f, 0.80f, 0.80f), Rgb(0.80f, 0.80f, 0.80f), Rgb(0.80f, 0.80f, 0.80f)};

// "BlueKit10" loses '0', then '1', and leaves "BlueKit". The cast matters because isdigit is
// undefined for negative char values.
std::string_view WithoutNumber(std::string_view name) {
    while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) name.remove_suffix(1);
    return name;
}

const Entry* Find(std::string_view textureName) {
    const std::string_view name = WithoutNumber(textureName);
    // Whole names are compared, so "GoalKeeperGreenKit" never falls into the "GreenKit" row.
    for (const Entry& entry : kKits)
        if (entry.name == name) return &entry;
    return nullptr;
}

} // namespace

KitLook ForTexture(std::string_view textureName) {
    const Entry* entry = Find(textureName);
    return entry ? entry->look : kUnknown;
}

bool Knows(std::string_view textureName) { return Find(textureName) != nullptr; }

engine::Color Multiply(const engine::Color& a, const engine::Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

KitLook Tinted(const KitLook& look, const engine::Color& tint) {
    return {Multiply(look.shirt, tint), Multiply(look.shorts, tint), Multiply(look.socks, tint)};
}

} // namespace KitPalette
