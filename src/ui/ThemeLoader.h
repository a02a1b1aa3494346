#pragma once
#include <filesystem>

#include "engine/ui/Theme.h"

namespace ui {

// Reads theme.json: "fontPixels" (pixels per text size at the 720-point reference), "focus",
// "focusWidth", "disabledAlpha", "padding" and "styles" (role -> fill, fillBottom, fillPressed,
// outline, text colours as [r, g, b, a] in 0..1, radius and outlineWidth in layout points, textSize).
// Throws DataFileError naming the file and the key.
engine::ui::Theme LoadTheme(const std::filesystem::path& file);

} // namespace ui
