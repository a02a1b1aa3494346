#include "engine/scene/Scene.h"

#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"

namespace engine {

Scene::Scene(std::string sceneName, int index) : name(std::move(sceneName)), buildIndex(index) {
    Runtime::NoteSceneStructureChanged();
}

Scene::~Scene() {
    Runtime::NoteSceneStructureChanged();
    // Children are owned by the scene too; cut the hierarchy first so no transform points at a freed one.
    for (auto& object : _objects) {
        object->transform()._children.clear();
        object->transform()._parent = nullptr;
    }
    _objects.clear();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : _objects)
        if (!object->transform().parent() && !object->destroyPending()) roots.push_back(object.get());
    return roots;
}

} // namespace engine
