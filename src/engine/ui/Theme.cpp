/*
 * Holds the one current theme and looks styles up by role, then by kind.
 */
#include "engine/ui/Theme.h"

namespace engine::ui {

namespace {

Theme& CurrentTheme() {
    static Theme theme;
    return theme;
}

} // namespace

const WidgetStyle& Theme::Style(std::string_view role, std::string_view kindDefault) const {
    // Static because a reference to it is returned.
    static const WidgetStyle plain;
    if (!role.empty())
        if (const auto it = styles.find(role); it != styles.end()) return it->second;
    if (const auto it = styles.find(kindDefault); it != styles.end()) return it->second;
    return plain;
}

const Theme& Theme::Current() { return CurrentTheme(); }
// Replaces the styles, so don't keep references from Style across this call.
void Theme::SetCurrent(Theme theme) { CurrentTheme() = std::move(theme); }

} // namespace engine::ui
