/*
 * Draws the retained widgets through ImGui's foreground draw list. Each frame DrawOverlay works
 * out the scale, collects the shown widgets and hands them one by one to Draw, which picks the
 * drawing by the widget's type and takes colours and sizes from the current theme. Positions come
 * from the last layout pass, so that must have run first. Pictures go through Texture, which keeps
 * GL textures by sprite name and uploads again when the registry's generation moves.
 */
#include "engine/ui/UiPainter.h"

#include <algorithm>

#include <epoxy/gl.h>
#include <imgui.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImGuiLayer.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {

// `alpha` multiplies the colour's own, so a half-transparent colour dimmed by 0.4 ends at 0.2.
ImU32 ToImColor(const Color& c, float alpha = 1.0f) {
    return ImGui::GetColorU32(ImVec4(c.r, c.g, c.b, c.a * alpha));
}

struct Box {
    ImVec2 min, max;
};

Box BoxOf(const Rect& r) { return {{r.x, r.y}, {r.Right(), r.Bottom()}}; }

void FillStyled(ImDrawList& list, const Rect& r, const WidgetStyle& style, const Color& fill, float scale, float alpha) {
    const Box b = BoxOf(r);
    const float radius = style.radius * scale;
    // Only the resting fill runs down to fillBottom; a held or switched-on widget is one flat colour.
    const bool gradient = fill == style.fill && !(style.fillBottom == style.fill);
    if (gradient) {
        // ImGui has no rounded gradient: a square gradient is only used for backdrops and bars.
        const ImU32 top = ToImColor(fill, alpha), bottom = ToImColor(style.fillBottom, alpha);
        // ImGui takes the corner colours clockwise from the top left, hence top twice, then bottom
        // twice.
        list.AddRectFilledMultiColor(b.min, b.max, top, top, bottom, bottom);
    } else if (fill.a > 0) {
        list.AddRectFilled(b.min, b.max, ToImColor(fill, alpha), radius);
    }
    if (style.outlineWidth > 0 && style.outline.a > 0)
        list.AddRect(b.min, b.max, ToImColor(style.outline, alpha), radius, 0, style.outlineWidth * scale);
}

// Draws `text` inside `r` with the theme's size, shrunk to fit the width but never below a readable
// share of it; what still does not fit is cut at the rectangle's edge.
void DrawLabel(ImDrawList& list, const std::string& text, const Rect& r, TextSize size, TextAlign align,
               const Color& colour, float scale, float alpha) {
    if (text.empty()) return;
    const Theme& theme = Theme::Current();
    ImFont* font = ImGuiLayer::Font(size);
    // There is no font until the ImGui layer has been made.
    if (!font) return;
    float pixels = theme.fontPixels[static_cast<std::size_t>(size)] * scale;
    // A 200 pixel wide box with padding 12 at scale 1.5 leaves 200 - 36 = 164 for the text; the
    // floor of 1 covers boxes narrower than their padding.
    const float room = std::max(r.width - 2.0f * theme.padding * scale, 1.0f);
    ImVec2 extent = font->CalcTextSizeA(pixels, FLT_MAX, 0.0f, text.c_str());
    constexpr float kSmallestShare = 0.75f;
    if (extent.x > room) {
        // With 164 of room, text 205 wide shrinks by 0.8, from 30 pixels to 24. Text 328 wide
        // would need 0.5, so it stops at 0.75 and overflows.
        pixels *= std::max(room / extent.x, kSmallestShare);
        // Measured again because the placement below depends on the final size.
        extent = font->CalcTextSizeA(pixels, FLT_MAX, 0.0f, text.c_str());
    }
    float x = r.x + (r.width - extent.x) * 0.5f;
    if (align == TextAlign::Left) x = r.x + theme.padding * scale;
    if (align == TextAlign::Right) x = r.Right() - theme.padding * scale - extent.x;
    const float y = r.y + (r.height - extent.y) * 0.5f;
    const ImVec4 clip(r.x, r.y, r.Right(), r.Bottom());
    // Text too wide for the box starts at its left edge, so the beginning stays readable and the
    // clip cuts the end.
    list.AddText(font, pixels, ImVec2(std::max(x, r.x), y), ToImColor(colour, alpha), text.c_str(), nullptr, 0.0f,
                 &clip);
}

} // namespace

UiPainter::~UiPainter() {
    for (auto& [name, texture] : _textures)
        if (texture.id) glDeleteTextures(1, &texture.id);
}

// Returns the texture for a sprite, uploading it if it is new or out of date, or null when there
// is nothing drawable. The generation covers the whole registry, so one registration makes each
// texture upload again when next drawn.
const UiPainter::SpriteTexture* UiPainter::Texture(const std::string& sprite) {
    const engine::Image* pixels = Sprites::Find(sprite);
    if (!pixels || pixels->empty() || (pixels->channels != 3 && pixels->channels != 4)) return nullptr;
    SpriteTexture& texture = _textures[sprite];
    if (texture.id && texture.generation == Sprites::Generation()) return &texture;
    // A stale texture keeps its id and only has its contents replaced.
    if (!texture.id) glGenTextures(1, &texture.id);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    // Rows are tightly packed: a 5 pixel wide RGB row is 15 bytes, and GL's default alignment of 4
    // would step 16 and skew the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels->width, pixels->height, 0,
                 pixels->channels == 3 ? GL_RGB : GL_RGBA, GL_UNSIGNED_BYTE, pixels->pixels.data());
    // GL's default minifying filter expects mipmaps, and none are made here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    texture.width = pixels->width;
    texture.height = pixels->height;
    texture.generation = Sprites::Generation();
    return &texture;
}

void UiPainter::DrawOverlay(const Renderer&) {
    // The same screen size the layout was worked out for.
    const UiSystem* system = UiSystem::Current();
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // Without a ui system, ImGui's own display size stands in.
    const Vec2 screen = system ? system->ScreenSize() : Vec2{display.x, display.y};
    const float scale = Layout::Scale(screen.x, screen.y);
    Layout::CollectShownWidgets(_shown);
    for (const Widget* widget : _shown) Draw(*widget, scale);
}

void UiPainter::Draw(const Widget& widget, float scale) {
    // A widget without a RectTransform has no place on the screen and is not drawn.
    const RectTransform* t = widget.Rect();
    if (!t) return;
    const Rect r = t->ScreenRect();
    ImDrawList& list = *ImGui::GetForegroundDrawList();
    const Theme& theme = Theme::Current();
    const float alpha = widget.interactable ? 1.0f : theme.disabledAlpha;
    const UiSystem* system = UiSystem::Current();
    const bool held = system && system->Held() == &widget;

    if (const auto* text = dynamic_cast<const Text*>(&widget)) {
        const WidgetStyle& style = theme.Style(widget.style, "text");
        DrawLabel(list, text->text, r, text->size, text->align, style.text, scale, alpha);
    } else if (const auto* image = dynamic_cast<const Image*>(&widget)) {
        const SpriteTexture* texture = Texture(image->sprite);
        if (!texture) return;
        Rect area = r;
        if (image->preserveAspect && texture->width > 0 && texture->height > 0) {
            // The smaller ratio makes the whole picture fit: 64x32 in a 100x100 box gives 1.5625,
            // so it is drawn 100x50, 25 pixels down.
            const float fit = std::min(r.width / texture->width, r.height / texture->height);
            area = {r.x + (r.width - texture->width * fit) * 0.5f, r.y + (r.height - texture->height * fit) * 0.5f,
                    texture->width * fit, texture->height * fit};
        }
        // The share cuts the rectangle and the texture coordinates alike, so 0.25 shows the left
        // quarter of the picture unsqueezed.
        const float fill = std::clamp(image->fillAmount, 0.0f, 1.0f);
        list.AddImage(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(texture->id)), ImVec2(area.x, area.y),
                      ImVec2(area.x + area.width * fill, area.Bottom()), ImVec2(0, 0), ImVec2(fill, 1),
                      ToImColor(image->tint, alpha));
    } else if (const auto* button = dynamic_cast<const Button*>(&widget)) {
        const WidgetStyle& style = theme.Style(widget.style, "button");
        FillStyled(list, r, style, held ? style.fillPressed : style.fill, scale, alpha);
        DrawLabel(list, button->label, r, style.textSize, TextAlign::Centre, style.text, scale, alpha);
    } else if (const auto* toggle = dynamic_cast<const Toggle*>(&widget)) {
        const WidgetStyle& style = theme.Style(widget.style, "toggle");
        FillStyled(list, r, style, toggle->isOn() || held ? style.fillPressed : style.fill, scale, alpha);
        DrawLabel(list, toggle->label, r, style.textSize, TextAlign::Centre, style.text, scale, alpha);
    } else if (const auto* slider = dynamic_cast<const Slider*>(&widget)) {
        const WidgetStyle& style = theme.Style(widget.style, "slider");
        // In a slider 40 pixels high the track is 12 high and starts 14 down; the knob's radius is
        // 18.
        const float trackHeight = r.height * 0.3f;
        const Rect track{r.x, r.y + (r.height - trackHeight) * 0.5f, r.width, trackHeight};
        FillStyled(list, track, style, style.fill, scale, alpha);
        const Rect filled{track.x, track.y, track.width * slider->NormalizedValue(), track.height};
        list.AddRectFilled(ImVec2(filled.x, filled.y), ImVec2(filled.Right(), filled.Bottom()),
                           ToImColor(style.fillPressed, alpha), style.radius * scale);
        // The knob is centred on the end of the filled part, so at either limit half of it hangs
        // past the track.
        list.AddCircleFilled(ImVec2(filled.Right(), r.y + r.height * 0.5f), r.height * 0.45f,
                             ToImColor(style.text, alpha));
    } else if (dynamic_cast<const Panel*>(&widget)) {
        const WidgetStyle& style = theme.Style(widget.style, "panel");
        FillStyled(list, r, style, style.fill, scale, alpha);
    }
    // Drawn after the widget itself, at full strength even when the widget is dimmed.
    if (system && system->Focused() == &widget) {
        const float grow = theme.focusWidth * scale;
        // The rectangle and its corner radius grow by the same amount, so the ring follows the
        // widget's rounded corners at an even distance.
        list.AddRect(ImVec2(r.x - grow, r.y - grow), ImVec2(r.Right() + grow, r.Bottom() + grow),
                     ToImColor(theme.focus), theme.Style(widget.style, "button").radius * scale + grow, 0, grow);
    }
}

} // namespace engine::ui
