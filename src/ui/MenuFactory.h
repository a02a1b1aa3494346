#pragma once
#include <filesystem>

#include "game/data/files/GameData.h"

namespace engine {
class Transform;
}
class GraphicsManager;

namespace ui {

// The folder the menus' layouts, theme and strings are read from (data/ui of the shipped data).
std::filesystem::path DefaultUiFolder();

// Loads the strings table and the theme of `uiFolder` (Build does it too; a window that draws before the
// menus exist calls it first, so the fonts take the theme's sizes).
void LoadUiLooks(const std::filesystem::path& uiFolder = DefaultUiFolder());

// Builds the front end's menus: one object "GraphicsManager" under `parent` carrying the GraphicsManager
// and its MenuManager, and under it the eight main menus laid out from the layout files of `uiFolder`,
// every field of every menu bound, every menu hidden. It also loads the strings and the theme and
// registers the game's pictures (team badges in kit colours, kit icons, formation icons) from `data`.
// Throws DataFileError, one line naming file and key, for a layout that is not what the menus need.
class MenuFactory {
public:
    static GraphicsManager* Build(engine::Transform* parent, const GameData& data,
                                  const std::filesystem::path& uiFolder = DefaultUiFolder());
};

} // namespace ui
