#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "game/data/files/DataFileError.h"

namespace ui {

// What one layout made: its root object and every object that has an id, by full path id
// ("settings/halfLength4"). Require finds a component the menus bind to, or throws DataFileError
// naming the layout file and the id, so a layout missing a control fails when the menus are built.
struct BuiltLayout {
    std::string file;
    engine::GameObject* root = nullptr;
    std::map<std::string, engine::GameObject*> objects;

    engine::GameObject& RequireObject(const std::string& path) const;
    template <typename T>
    T& Require(const std::string& path) const {
        engine::GameObject& object = RequireObject(path);
        if (T* component = object.GetComponent<T>()) return *component;
        throw DataFileError(file, path, "is not the kind of widget the menu needs");
    }
};

// Builds widget trees from the layout files of the ui folder. A layout file holds one node; a node is
// an object with
//   "kind": "node" | "panel" | "text" | "image" | "button" | "toggle" | "slider"  (default "node"),
//   "id" (its part of the path id), "style" (theme role), "anchor": [minX, minY, maxX, maxY] (shares of
//   the parent), "offset": [left, top, right, bottom] (layout points), "text" (a key of the strings
//   table: the text of a text, the label of a button or toggle), "size" ("Small", "Normal", "Large",
//   "Title"), "align" ("Left", "Centre", "Right"), "sprite", "cancel", "focusable", "interactable",
//   "active", "toggleGroup" (true: its toggles form a group), "children" (nodes), and
//   "layout": "column" (children stacked from the top, each "height" points tall, "spacing" apart) or
//   "row" (children sharing the width equally, "spacing" apart).
// {"include": NAME} builds the fragment of that name from fragments.json in its place, taking the
// including node's id, anchor, offset and active, and "texts": {childId: key} to give its texts.
// Every complaint is a DataFileError naming the file and the node's key.
class LayoutLoader {
public:
    explicit LayoutLoader(std::filesystem::path folder);

    // Builds the layout in `fileName` (relative to the folder) under `parent`, as a top-level screen.
    BuiltLayout Build(const std::string& fileName, engine::Transform* parent);
    // Builds a named fragment under `parent` with the given id (its path continues `parentPath`).
    BuiltLayout BuildFragment(const std::string& fragment, const std::string& id, const std::string& parentPath,
                              engine::Transform* parent);
    // The points of a named fragment's "height" (for items stacked in a list).
    float FragmentHeight(const std::string& fragment);

private:
    struct Context;
    const nlohmann::json& File(const std::string& fileName);
    const nlohmann::json& Fragment(const std::string& name, const std::string& fromFile, const std::string& key);
    engine::GameObject* BuildNode(const nlohmann::json& node, const std::string& file, const std::string& key,
                                  const std::string& parentPath, engine::Transform* parent, Context& context);

    std::filesystem::path _folder;
    std::map<std::string, std::unique_ptr<nlohmann::json>> _files;
    std::map<std::string, std::unique_ptr<std::string>> _labels;
};

} // namespace ui
