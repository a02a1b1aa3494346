#pragma once
#include <array>
#include <string_view>

#include "game/data/files/GameData.h"

class GraphicsManager;

namespace ui {

// Every screen the menus can show, each as the game's states show it (the same main menus and
// sub-menus, filled with the first two teams of the table), for the screen tests and `--screen`.
// Showing one first hides every menu.
struct GalleryScreen {
    std::string_view name;
    void (*show)(GraphicsManager& graphics, const GameData& data);
};

const std::array<GalleryScreen, 19>& GalleryScreens();
// The screen of that name, or null.
const GalleryScreen* FindGalleryScreen(std::string_view name);

} // namespace ui
