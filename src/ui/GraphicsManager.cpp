/*
 * Finds the menu manager on its own object during Awake.
 */
#include "ui/GraphicsManager.h"

#include "ui/MenuManager.h"

void GraphicsManager::Awake() {
    Singleton<GraphicsManager>::Awake();
    _menuManager = GetComponent<::MenuManager>();
}
