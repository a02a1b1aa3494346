/*
 * Measures and draws text for Dear ImGui draw lists. Centred forms work out a top-left corner from
 * the measured size and pass it to the plain forms, and shadowed forms draw the plain text twice,
 * so font and size are chosen in one place for each job.
 */
#include "game/render/HudText.h"

#include <algorithm>
#include <cfloat>

namespace HudText {

namespace {

ImVec2 CentredCorner(FontSize size, ImVec2 centre, const char* text) {
    const ImVec2 s = TextSize(size, text);
    return {centre.x - s.x * 0.5f, centre.y - s.y * 0.5f};
}

} // namespace

ImU32 Rgba(const engine::Color& c, float alpha) {
    // Clamps before scaling, so a bright colour cannot spill into the next channel; adding 0.5
    // rounds, so 0.5 becomes 128.
    auto byte = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return IM_COL32(byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha));
}

ImVec2 TextSize(FontSize size, const char* text) {
    // FLT_MAX and a wrap width of 0 mean the text is neither cut off nor wrapped.
    ImFont* font = engine::ImGuiLayer::Font(size);
    return font->CalcTextSizeA(font->FontSize, FLT_MAX, 0.0f, text);
}

void Text(ImDrawList* dl, FontSize size, ImVec2 at, ImU32 colour, const char* text) {
    ImFont* font = engine::ImGuiLayer::Font(size);
    dl->AddText(font, font->FontSize, at, colour, text);
}

void Text(ImDrawList* dl, FontSize size, ImVec2 at, ImU32 colour, const char* text, Shadow shadow) {
    // The draw list paints in the order of the calls, so the shadow has to go first.
    Text(dl, size, {at.x + shadow.offset, at.y + shadow.offset}, shadow.colour, text);
    Text(dl, size, at, colour, text);
}

void CentredText(ImDrawList* dl, FontSize size, ImVec2 centre, ImU32 colour, const char* text) {
    Text(dl, size, CentredCorner(size, centre, text), colour, text);
}

void CentredText(ImDrawList* dl, FontSize size, ImVec2 centre, ImU32 colour, const char* text, Shadow shadow) {
    Text(dl, size, CentredCorner(size, centre, text), colour, text, shadow);
}

} // namespace HudText
