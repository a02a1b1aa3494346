/*
 * Keeps one shared table of pictures by name, with a counter that moves on every change so that
 * cached textures can be recognised as stale.
 */
#include "engine/ui/Sprites.h"

namespace engine::ui {

Sprites::Store& Sprites::store() {
    static Store s;
    return s;
}

void Sprites::Register(std::string name, engine::Image pixels) {
    store().images.insert_or_assign(std::move(name), std::move(pixels));
    ++store().generation;
}

const engine::Image* Sprites::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    const auto it = store().images.find(std::string(name));
    return it == store().images.end() ? nullptr : &it->second;
}

unsigned Sprites::Generation() { return store().generation; }

void Sprites::Clear() {
    store().images.clear();
    // Clearing counts as a change too.
    ++store().generation;
}

} // namespace engine::ui
