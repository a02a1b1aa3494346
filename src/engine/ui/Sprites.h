#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/Image.h"

namespace engine::ui {

// The pictures Image widgets name: a registry from a name to pixels, filled by the game (team badges,
// kit icons, formation icons). The painter turns each into a texture the first time it is drawn and
// again after the picture under that name is replaced. A name nobody registered draws nothing.
class Sprites {
public:
    static void Register(std::string name, engine::Image pixels);
    // Null when the name is not registered.
    static const engine::Image* Find(std::string_view name);
    static bool Has(std::string_view name) { return Find(name) != nullptr; }
    // How many times pictures were registered: the painter compares it to know when to look again.
    static unsigned Generation();
    static void Clear();

private:
    struct Store {
        std::unordered_map<std::string, engine::Image> images;
        unsigned generation = 0;
    };
    static Store& store();
};

} // namespace engine::ui
