#pragma once
#include <imgui.h>

#include "engine/math/Math.h"
#include "engine/ui/ImGuiLayer.h"

// Text and colour helpers shared by the in-play displays (the match's and the shoot-out's), which draw
// straight into a Dear ImGui draw list in overlay points with the overlay's fonts.
namespace HudText {

using FontSize = engine::ImGuiLayer::FontSize;

// A dark copy drawn under a text, `offset` overlay points down and to the right, so it reads over grass.
struct Shadow {
    ImU32 colour;
    float offset;
};

// A colour as the draw list takes it, its alpha multiplied by `alpha`.
ImU32 Rgba(const engine::Color& c, float alpha = 1.0f);
// The size of `text` in overlay points in that font.
ImVec2 TextSize(FontSize size, const char* text);
// `text` with its top-left corner at `at`; the second form draws the shadow first.
void Text(ImDrawList* dl, FontSize size, ImVec2 at, ImU32 colour, const char* text);
void Text(ImDrawList* dl, FontSize size, ImVec2 at, ImU32 colour, const char* text, Shadow shadow);
// `text` centred on `centre`; the second form draws the shadow first.
void CentredText(ImDrawList* dl, FontSize size, ImVec2 centre, ImU32 colour, const char* text);
void CentredText(ImDrawList* dl, FontSize size, ImVec2 centre, ImU32 colour, const char* text, Shadow shadow);

} // namespace HudText
