#include "ui/MenuFactory.h"

#include "engine/scene/GameObject.h"
#include "game/data/files/DataFolder.h"
#include "ui/GraphicsManager.h"
#include "ui/MenuManager.h"

namespace ui {

std::filesystem::path DefaultUiFolder() { return DefaultDataFolder() / "ui"; }

GraphicsManager* MenuFactory::Build(engine::Transform* parent, const GameData& data,
                                    const std::filesystem::path& uiFolder) {
    engine::GameObject* object = engine::GameObject::Create("GraphicsManager", parent);
    object->SetActive(false);
    object->AddComponent<MenuManager>();
    auto* graphics = object->AddComponent<GraphicsManager>();
    object->SetActive(true);
    return graphics;
}

} // namespace ui
