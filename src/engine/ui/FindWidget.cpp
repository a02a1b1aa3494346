/*
 * Compares ids whole or from a '/' onwards, so "xkickOff" does not match "kickOff"; an empty
 * wanted matches nothing.
 */
#include "engine/ui/FindWidget.h"

namespace engine::ui {

bool IdMatches(std::string_view id, std::string_view wanted) {
    if (wanted.empty()) return false;
    if (id == wanted) return true;
    return id.size() > wanted.size() && id.ends_with(wanted) && id[id.size() - wanted.size() - 1] == '/';
}

} // namespace engine::ui
