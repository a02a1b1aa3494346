#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: the objects it owns, in creation order.
class Scene {
public:
    Scene(std::string sceneName, int index);
    ~Scene();

    std::string name;
    int buildIndex = -1;

    std::vector<GameObject*> GetRootGameObjects() const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return _objects; }

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Runtime;
    friend void DestroyImmediate(GameObject*);
    std::vector<std::unique_ptr<GameObject>> _objects;
};

} // namespace engine
