/*
 * Turns layout files into trees of game objects. Build and BuildFragment fetch the JSON through
 * the file cache, then hand it to BuildNode, which makes one object, calls itself for the children
 * and places them if the node has a column or row layout. Every object with an id is recorded in
 * the BuiltLayout by its path, where menus later look it up. A Context travels down by copy, so
 * included texts and toggle groups reach a subtree but not its siblings. The string table must be
 * loaded before a layout with texts is built.
 */
#include "ui/LayoutLoader.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/files/JsonNode.h"
#include "ui/Strings.h"

namespace ui {

namespace {

constexpr const char* kFragmentsFile = "fragments.json";

enum class Kind { Node, Panel, Text, Image, Button, Toggle, Slider };

// A node without a kind is a bare object with no widget. The lookup relies on Fail throwing, since
// the line after it reads the iterator.
Kind KindOf(const datafile::JsonNode& node) {
    if (!node.Has("kind")) return Kind::Node;
    static const std::map<std::string, Kind, std::less<>> kinds{
        {"node", Kind::Node},     {"panel", Kind::Panel},   {"text", Kind::Text},    {"image", Kind::Image},
        {"button", Kind::Button}, {"toggle", Kind::Toggle}, {"slider", Kind::Slider}};
    const std::string name = node["kind"].String();
    const auto it = kinds.find(name);
    if (it == kinds.end()) node["kind"].Fail("no widget kind '" + name + "'");
    return it->second;
}

// Names match exactly, capitals included: "Large" is found, "large" fails.
engine::ui::TextSize SizeOf(const datafile::JsonNode& node) {
    static const std::map<std::string, engine::ui::TextSize, std::less<>> sizes{
        {"Small", engine::ui::TextSize::Small},
        {"Normal", engine::ui::TextSize::Normal},
        {"Large", engine::ui::TextSize::Large},
        {"Title", engine::ui::TextSize::Title}};
    const std::string name = node.String();
    const auto it = sizes.find(name);
    if (it == sizes.end()) node.Fail("no text size '" + name + "'");
    return it->second;
}

engine::ui::TextAlign AlignOf(const datafile::JsonNode& node) {
    static const std::map<std::string, engine::ui::TextAlign, std::less<>> aligns{
        {"Left", engine::ui::TextAlign::Left},
        {"Centre", engine::ui::TextAlign::Centre},
        {"Right", engine::ui::TextAlign::Right}};
    const std::string name = node.String();
    const auto it = aligns.find(name);
    if (it == aligns.end()) node.Fail("no alignment '" + name + "'");
    return it->second;
}

// The count passed to Items guards the four fixed indexes below.
std::array<float, 4> FourNumbers(const datafile::JsonNode& node) {
    const std::vector<datafile::JsonNode> items = node.Items(4);
    return {items[0].Float(), items[1].Float(), items[2].Float(), items[3].Float()};
}

// An empty id adds no level, so a nameless container is invisible in paths: "settings" with ""
// stays "settings", and with "ok" becomes "settings/ok".
std::string JoinPath(const std::string& parent, const std::string& id) {
    if (id.empty()) return parent;
    return parent.empty() ? id : parent + "/" + id;
}

} // namespace

// What a build carries down the tree: the result being filled, the text keys an include gives its
// fragment's children, and the nearest toggle group.
struct LayoutLoader::Context {
    // Copies of a Context share this one result, while texts and group belong to each copy.
    BuiltLayout* built = nullptr;
    std::map<std::string, std::string> texts;
    engine::ui::ToggleGroup* group = nullptr;
};

engine::GameObject& BuiltLayout::RequireObject(const std::string& path) const {
    const auto it = objects.find(path);
    if (it == objects.end()) throw DataFileError(file, path, "no widget with this id");
    return *it->second;
}

LayoutLoader::LayoutLoader(std::filesystem::path folder) : _folder(std::move(folder)) {}

// Parses each file once and keeps it. The documents sit behind pointers, so a returned reference
// stays valid as other files are added. If parsing throws, the slot stays empty and the next call
// tries again.
const nlohmann::json& LayoutLoader::File(const std::string& fileName) {
    auto& slot = _files[fileName];
    if (!slot) {
        const std::string label = (_folder / fileName).string();
        slot = std::make_unique<nlohmann::json>(datafile::ParseDataFile(_folder / fileName, label));
        _labels[fileName] = std::make_unique<std::string>(label);
    }
    return *slot;
}

const nlohmann::json& LayoutLoader::Fragment(const std::string& name, const std::string& fromFile,
                                             const std::string& key) {
    // The fragment must be checked for before it is indexed, since indexing a const JSON object by
    // a missing key is undefined. The error names the place that asked for the fragment.
    const nlohmann::json& fragments = File(kFragmentsFile);
    if (!fragments.is_object() || !fragments.contains(name))
        throw DataFileError(fromFile, key, "no fragment '" + name + "' in " + kFragmentsFile);
    return fragments[name];
}

float LayoutLoader::FragmentHeight(const std::string& fragment) {
    // Fragment has to come first: it loads the file, which also fills the label read on the next
    // line.
    const nlohmann::json& node = Fragment(fragment, kFragmentsFile, fragment);
    const datafile::JsonNode checked(node, *_labels[kFragmentsFile], fragment);
    return checked["height"].FloatInRange(1.0f, 2000.0f);
}

BuiltLayout LayoutLoader::Build(const std::string& fileName, engine::Transform* parent) {
    // Loading the file creates its label, so this must precede the label lookup below.
    const nlohmann::json& node = File(fileName);
    BuiltLayout built;
    built.file = *_labels[fileName];
    Context context;
    context.built = &built;
    built.root = BuildNode(node, built.file, "", "", parent, context);
    return built;
}

BuiltLayout LayoutLoader::BuildFragment(const std::string& fragment, const std::string& id,
                                        const std::string& parentPath, engine::Transform* parent) {
    const nlohmann::json& node = Fragment(fragment, kFragmentsFile, fragment);
    BuiltLayout built;
    built.file = *_labels[kFragmentsFile];
    Context context;
    context.built = &built;
    // Works on a copy, because writing the id into the cached fragment would change later builds
    // of it.
    nlohmann::json named = node;
    named["id"] = id;
    built.root = BuildNode(named, built.file, fragment, parentPath, parent, context);
    return built;
}

// Builds one node and its subtree and returns the node's object. The key is the node's place in
// the file, for error messages; the path is its place among ids, for lookup.
engine::GameObject* LayoutLoader::BuildNode(const nlohmann::json& json, const std::string& file,
                                            const std::string& key, const std::string& parentPath,
                                            engine::Transform* parent, Context& context) {
    const datafile::JsonNode node(json, file, key);
    if (node.Has("include")) {
        node.AllowOnly({"include", "id", "anchor", "offset", "active", "texts", "height"});
        const std::string name = node["include"].NonEmptyString();
        // The fragment is copied, then the including node's fields replace the fragment's own.
        // From here on errors name the fragments file.
        nlohmann::json merged = Fragment(name, file, key);
        for (const char* field : {"id", "anchor", "offset", "active", "height"})
            if (json.contains(field)) merged[field] = json[field];
        // Starts from the outer include's texts, so in nested includes the inner word wins for the
        // same child. Keys are matched against a child's own id at any depth, not its path.
        Context inner = context;
        if (node.Has("texts"))
            for (const std::string& child : node["texts"].MemberNames())
                inner.texts[child] = node["texts"][child].NonEmptyString();
        return BuildNode(merged, *_labels[kFragmentsFile], name, parentPath, parent, inner);
    }
    // Rejects unknown keys, so a misspelt one is reported and not silently ignored.
    node.AllowOnly({"kind", "id", "style", "anchor", "offset", "text", "size", "align", "sprite", "cancel",
                    "focusable", "interactable", "active", "toggleGroup", "children", "layout", "spacing",
                    "height", "tint"});
    const Kind kind = KindOf(node);
    const std::string localId = node.Has("id") ? node["id"].NonEmptyString() : std::string();
    const std::string path = JoinPath(parentPath, localId);
    // Uniqueness is per path: "a/ok" and "b/ok" can coexist. Children of a nameless node share the
    // id space of the node above it.
    if (!localId.empty() && context.built->objects.contains(path)) node["id"].Fail("the id '" + path + "' is used twice");

    engine::GameObject* object = engine::GameObject::Create(localId.empty() ? "node" : localId, parent);
    if (!localId.empty()) context.built->objects[path] = object;
    auto* rect = object->AddComponent<engine::ui::RectTransform>();
    if (node.Has("anchor")) {
        // The first pair is the left and top, the second the right and bottom: 0, 0, 0.5, 1 covers
        // the left half of the parent.
        const auto a = FourNumbers(node["anchor"]);
        rect->anchorMin = {a[0], a[1]};
        rect->anchorMax = {a[2], a[3]};
    }
    if (node.Has("offset")) {
        const auto o = FourNumbers(node["offset"]);
        rect->offsetMin = {o[0], o[1]};
        rect->offsetMax = {o[2], o[3]};
    }

    // The text key: the include's word for this child wins over the fragment's own.
    std::string textKey;
    if (const auto it = context.texts.find(localId); !localId.empty() && it != context.texts.end())
        textKey = it->second;
    else if (node.Has("text"))
        textKey = node["text"].NonEmptyString();
    // A key given by an include may belong to a node with no text of its own; the error then
    // points at the node itself.
    if (!textKey.empty() && !Strings::Has(textKey))
        (node.Has("text") ? node["text"] : node).Fail("no text '" + textKey + "' in the strings table");
    const std::string text = textKey.empty() ? std::string() : Strings::Get(textKey);

    // Stays null for a bare node, which skips the shared widget settings further down.
    engine::ui::Widget* widget = nullptr;
    switch (kind) {
    case Kind::Node: break;
    case Kind::Panel: widget = object->AddComponent<engine::ui::Panel>(); break;
    case Kind::Text: {
        auto* t = object->AddComponent<engine::ui::Text>();
        t->text = text;
        if (node.Has("size")) t->size = SizeOf(node["size"]);
        if (node.Has("align")) t->align = AlignOf(node["align"]);
        widget = t;
        break;
    }
    case Kind::Image: {
        auto* image = object->AddComponent<engine::ui::Image>();
        if (node.Has("sprite")) image->sprite = node["sprite"].String();
        widget = image;
        break;
    }
    case Kind::Button: {
        auto* button = object->AddComponent<engine::ui::Button>();
        button->label = text;
        widget = button;
        break;
    }
    case Kind::Toggle: {
        auto* toggle = object->AddComponent<engine::ui::Toggle>();
        toggle->label = text;
        // The group comes from an ancestor: a node's own toggleGroup is added later and serves its
        // children.
        if (context.group) toggle->SetGroup(context.group);
        widget = toggle;
        break;
    }
    case Kind::Slider: widget = object->AddComponent<engine::ui::Slider>(); break;
    }
    if (widget) {
        // A widget the layout does not name has no id: nothing finds it, and no two ids repeat.
        widget->id = localId.empty() ? std::string() : path;
        if (node.Has("style")) widget->style = node["style"].NonEmptyString();
        if (node.Has("cancel")) widget->cancel = node["cancel"].Bool();
        if (node.Has("focusable")) widget->focusable = node["focusable"].Bool();
        if (node.Has("interactable")) widget->interactable = node["interactable"].Bool();
    }

    // A new group replaces the inherited one for this node's children only.
    Context inner = context;
    if (node.Has("toggleGroup") && node["toggleGroup"].Bool())
        inner.group = object->AddComponent<engine::ui::ToggleGroup>();

    if (node.Has("children")) {
        const std::vector<datafile::JsonNode> children = node["children"].Items();
        const std::string layout = node.Has("layout") ? node["layout"].String() : std::string();
        if (!layout.empty() && layout != "column" && layout != "row")
            node["layout"].Fail("no layout '" + layout + "' (column or row)");
        const float spacing = node.Has("spacing") ? node["spacing"].FloatInRange(0.0f, 500.0f) : 0.0f;
        float top = 0.0f;
        for (std::size_t i = 0; i < children.size(); ++i) {
            // Gives keys such as "children[2]" at the root and "name.children[2]" below a key.
            const std::string childKey = (key.empty() ? std::string() : key + ".") + "children[" + std::to_string(i) + "]";
            engine::GameObject* child =
                BuildNode(json["children"][i], file, childKey, path, &object->transform(), inner);
            auto* childRect = child->GetComponent<engine::ui::RectTransform>();
            if (layout == "column") {
                const nlohmann::json& childJson = json["children"][i];
                // The height is read from the child as written here, before any include is merged,
                // so an including node in a column must state its own even if the fragment has
                // one.
                if (!childJson.contains("height")) children[i].Fail("a child of a column needs a height");
                const float height = children[i]["height"].FloatInRange(1.0f, 2000.0f);
                // Pins the child to the parent's top edge at full width, overriding its anchor but
                // keeping its left and right offsets. Heights of 40 and 60 with spacing 10 give 0
                // to 40 and 50 to 110.
                childRect->anchorMin = {0, 0};
                childRect->anchorMax = {1, 0};
                childRect->offsetMin.y = top;
                childRect->offsetMax.y = top + height;
                top += height + spacing;
            } else if (layout == "row") {
                const float n = static_cast<float>(children.size());
                // Each child gets an equal share of the width, and each inner edge gives up half
                // the spacing. With four children and spacing 10, the second spans 0.25 to 0.5,
                // moved in by 5 on both sides; the row's outer edges stay flush.
                childRect->anchorMin = {static_cast<float>(i) / n, 0};
                childRect->anchorMax = {static_cast<float>(i + 1) / n, 1};
                childRect->offsetMin.x = i == 0 ? 0.0f : spacing * 0.5f;
                childRect->offsetMax.x = i + 1 == children.size() ? 0.0f : -spacing * 0.5f;
            }
        }
    }
    // Comes last, so an inactive node still has its whole subtree built, placed and recorded by
    // path.
    if (node.Has("active") && !node["active"].Bool()) object->SetActive(false);
    return object;
}

} // namespace ui
