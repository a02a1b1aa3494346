/*
 * Finds the object that carries a player's label and reads its visibility through the hierarchy,
 * so an inactive parent hides it too; a null widget counts as hidden.
 */
#include "game/render/InfoWidgets.h"

#include "engine/scene/GameObject.h"
#include "match/entities/PlayerInfoWidget.h"

namespace InfoWidgets {

engine::GameObject* RootOf(const PlayerInfoWidget* widget) {
    if (!widget) return nullptr;
    return widget->Root() ? widget->Root() : &widget->gameObject();
}

bool IsShown(const PlayerInfoWidget* widget) {
    const engine::GameObject* root = RootOf(widget);
    return root && root->activeInHierarchy();
}

} // namespace InfoWidgets
