#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/SceneDrawer.h"

namespace engine::ui {

class Widget;

// Draws every shown widget of the active canvases over the picture, in hierarchy order, with the
// current theme: the one place the retained widgets meet Dear ImGui (its draw lists and fonts). It
// reads the focus and the held widget from the ui system. Sprites become GL textures the first time
// they are drawn. Register it last among the drawers so the menus sit above the match's overlay.
class UiPainter final : public SceneDrawer {
public:
    UiPainter() = default;
    ~UiPainter() override; // frees the sprite textures (the GL context must still be there)
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;

    void DrawScene(Renderer& renderer) override {}
    void DrawOverlay(const Renderer& renderer) override;

private:
    struct SpriteTexture {
        unsigned id = 0;
        int width = 0, height = 0;
        unsigned generation = 0;
    };
    const SpriteTexture* Texture(const std::string& sprite);
    void Draw(const Widget& widget, float scale);

    std::unordered_map<std::string, SpriteTexture> _textures;
    std::vector<Widget*> _shown; // kept between frames so drawing allocates nothing
};

} // namespace engine::ui
