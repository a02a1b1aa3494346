/*
 * Turns a theme file into an engine theme, checking numbers against fixed ranges as they are read.
 * LoadTheme parses the file and walks it from the root, while the helpers convert colours, text
 * sizes and whole styles. The top-level values are read outright, but each key of a style is
 * optional and falls back on the style's fill or on the WidgetStyle default.
 */
#include "ui/ThemeLoader.h"

#include "game/data/files/JsonNode.h"

namespace ui {

namespace {

engine::Color ColourOf(const datafile::JsonNode& node) {
    const std::vector<datafile::JsonNode> c = node.Items(4);
    return {c[0].FloatInRange(0, 1), c[1].FloatInRange(0, 1), c[2].FloatInRange(0, 1), c[3].FloatInRange(0, 1)};
}

engine::ui::TextSize TextSizeOf(const datafile::JsonNode& node) {
    // The order must match engine::ui::TextSize, since the index is cast straight to it: "Large"
    // gives 2.
    constexpr const char* kNames[] = {"Small", "Normal", "Large", "Title"};
    const std::string name = node.String();
    for (std::size_t i = 0; i < std::size(kNames); ++i)
        if (name == kNames[i]) return static_cast<engine::ui::TextSize>(i);
    node.Fail("no text size '" + name + "'");
}

engine::ui::WidgetStyle StyleOf(const datafile::JsonNode& node) {
    node.AllowOnly({"fill", "fillBottom", "fillPressed", "outline", "text", "radius", "outlineWidth", "textSize"});
    engine::ui::WidgetStyle style;
    if (node.Has("fill")) style.fill = ColourOf(node["fill"]);
    // Must come after fill is read: a style with only "fill" gets that colour for all three.
    style.fillBottom = node.Has("fillBottom") ? ColourOf(node["fillBottom"]) : style.fill;
    style.fillPressed = node.Has("fillPressed") ? ColourOf(node["fillPressed"]) : style.fill;
    if (node.Has("outline")) style.outline = ColourOf(node["outline"]);
    if (node.Has("text")) style.text = ColourOf(node["text"]);
    if (node.Has("radius")) style.radius = node["radius"].FloatInRange(0, 200);
    if (node.Has("outlineWidth")) style.outlineWidth = node["outlineWidth"].FloatInRange(0, 50);
    if (node.Has("textSize")) style.textSize = TextSizeOf(node["textSize"]);
    return style;
}

} // namespace

engine::ui::Theme LoadTheme(const std::filesystem::path& file) {
    const std::string label = file.string();
    const nlohmann::json json = datafile::ParseDataFile(file, label);
    const datafile::JsonNode root(json, label);
    root.AllowOnly({"fontPixels", "focus", "focusWidth", "disabledAlpha", "padding", "styles"});
    engine::ui::Theme theme;
    const datafile::JsonNode fonts = root["fontPixels"];
    // Same order as kNames above, so both lists must change together.
    constexpr const char* kSizes[] = {"Small", "Normal", "Large", "Title"};
    for (std::size_t i = 0; i < std::size(kSizes); ++i) theme.fontPixels[i] = fonts[kSizes[i]].FloatInRange(6, 200);
    theme.focus = ColourOf(root["focus"]);
    theme.focusWidth = root["focusWidth"].FloatInRange(0, 50);
    theme.disabledAlpha = root["disabledAlpha"].FloatInRange(0, 1);
    theme.padding = root["padding"].FloatInRange(0, 100);
    const datafile::JsonNode styles = root["styles"];
    // Role names are free, so any member becomes a style; only the keys inside one are checked.
    for (const std::string& role : styles.MemberNames()) theme.styles[role] = StyleOf(styles[role]);
    return theme;
}

} // namespace ui
