/*
 * Keeps the list of live canvases; constructors append and destructors erase, so creation order
 * survives removals.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine::ui {
namespace {

std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

} // namespace

Canvas::Canvas() { Registry().push_back(this); }

Canvas::~Canvas() { std::erase(Registry(), this); }

const std::vector<Canvas*>& Canvas::All() { return Registry(); }

} // namespace engine::ui
