#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class GameObject;
class Scene;

// A scene load in progress; done once the scene has been built.
struct AsyncOperation {
    bool isDone = false;
    float progress = 0.0f;
};

// Scenes by build index and name, built by registered builder functions. Single loads replace every
// loaded scene except the one holding the objects kept across loads; they happen at the end of the
// frame that asked for them, asynchronous ones at the end of the next frame. Either raises sceneLoaded.
// A queued load whose builder throws is logged and left not done; the frame loop goes on.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void RegisterScene(const std::string& name, int buildIndex, Builder builder);
    static bool HasScene(const std::string& name);
    static bool HasScene(int buildIndex);
    static std::string SceneNameOf(int buildIndex);

    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    // Builds a scene right away, replacing the loaded ones; used at start-up and in tests.
    static Scene& LoadSceneNow(const std::string& name);
    static Scene& LoadSceneNow(int buildIndex);
    // An empty scene made active at once, for tests and tools.
    static Scene& CreateScene(const std::string& name);

    static Scene* GetActiveScene();
    static int sceneCount();
    static Event<Scene&> sceneLoaded;

    // Moves a root object (with its children) into the scene that outlives loads.
    static void DontDestroyOnLoad(GameObject* object);

    // Unloads every scene, the kept one too, and forgets pending loads. Registered builders stay.
    static void UnloadAll();
    static void ClearRegistry();

    // Visits every object of every loaded scene in creation order.
    static void ForEachObject(const std::function<void(GameObject&)>& visit);
    static void ForEachScene(const std::function<void(Scene&)>& visit);
    // The scenes in the order ForEachScene visits them (the kept scene last); null past the last one.
    static Scene* SceneAt(std::size_t visitIndex);

    // Called by the runtime at the end of each frame.
    static void ProcessPendingLoads();
    static bool IsBuilding();

private:
    friend class GameObject;
    static Scene& SceneForNewObject();
};

} // namespace engine
