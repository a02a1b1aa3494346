#include "engine/scene/SceneManager.h"

#include <map>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct RegisteredScene {
    std::string name;
    int buildIndex;
    SceneManager::Builder builder;
};

struct PendingLoad {
    std::string name;
    int framesToWait;
    std::shared_ptr<AsyncOperation> operation;
};

struct SceneState {
    std::vector<RegisteredScene> registry;
    std::vector<std::unique_ptr<Scene>> loaded;   // loaded[0] is the kept scene when present
    std::unique_ptr<Scene> kept;                  // objects kept across loads
    Scene* active = nullptr;
    std::vector<PendingLoad> pending;
    int building = 0;
};

SceneState& State() {
    static SceneState state;
    return state;
}

const RegisteredScene* FindRegistered(const std::string& name) {
    for (const auto& r : State().registry)
        if (r.name == name) return &r;
    return nullptr;
}

const RegisteredScene* FindRegistered(int buildIndex) {
    for (const auto& r : State().registry)
        if (r.buildIndex == buildIndex) return &r;
    return nullptr;
}

std::string NameForIndex(int buildIndex) {
    const RegisteredScene* r = FindRegistered(buildIndex);
    if (!r) throw std::runtime_error("Scene with build index " + std::to_string(buildIndex) + " is not registered");
    return r->name;
}

// Destroys every object of the given scenes (OnDisable, OnDestroy) while all of them, and the active
// scene, still exist: hooks that run meanwhile may search the scenes or create objects. Objects they
// create land in the active scene, one of these, and go in a further round. The scenes themselves are
// freed by the caller afterwards.
void DestroyAllObjects(const std::vector<Scene*>& scenes) {
    constexpr int kMaxRounds = 8; // a chain of objects spawning objects on destruction ends here
    for (int round = 0; round < kMaxRounds; ++round) {
        for (Scene* scene : scenes)
            for (GameObject* root : scene->GetRootGameObjects()) Runtime::QueueDestroy(root);
        Runtime::ProcessDestroys();
        bool empty = true;
        for (Scene* scene : scenes) empty = empty && scene->objects().empty();
        if (empty) return;
    }
}

std::vector<Scene*> LoadedScenes(bool withKept) {
    auto& st = State();
    std::vector<Scene*> scenes;
    for (auto& scene : st.loaded) scenes.push_back(scene.get());
    if (withKept && st.kept) scenes.push_back(st.kept.get());
    return scenes;
}

} // namespace

Event<Scene&> SceneManager::sceneLoaded;

void SceneManager::RegisterScene(const std::string& name, int buildIndex, Builder builder) {
    auto& registry = State().registry;
    for (auto& r : registry) {
        if (r.name == name) {
            r.buildIndex = buildIndex;
            r.builder = std::move(builder);
            return;
        }
    }
    registry.push_back({name, buildIndex, std::move(builder)});
}

bool SceneManager::HasScene(const std::string& name) { return FindRegistered(name) != nullptr; }
bool SceneManager::HasScene(int buildIndex) { return FindRegistered(buildIndex) != nullptr; }
std::string SceneManager::SceneNameOf(int buildIndex) {
    const RegisteredScene* r = FindRegistered(buildIndex);
    return r ? r->name : std::string();
}

void SceneManager::LoadScene(const std::string& name) {
    if (!FindRegistered(name)) throw std::runtime_error("Scene '" + name + "' is not registered");
    State().pending.push_back({name, 0, std::make_shared<AsyncOperation>()});
}

void SceneManager::LoadScene(int buildIndex) { LoadScene(NameForIndex(buildIndex)); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!FindRegistered(name)) throw std::runtime_error("Scene '" + name + "' is not registered");
    auto op = std::make_shared<AsyncOperation>();
    State().pending.push_back({name, 1, op});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    return LoadSceneAsync(NameForIndex(buildIndex));
}

Scene& SceneManager::LoadSceneNow(const std::string& name) {
    const RegisteredScene* registered = FindRegistered(name);
    if (!registered) throw std::runtime_error("Scene '" + name + "' is not registered");
    const RegisteredScene entry = *registered; // the builder may register more scenes
    auto& st = State();
    DestroyAllObjects(LoadedScenes(false));
    st.loaded.clear();
    st.loaded.push_back(std::make_unique<Scene>(entry.name, entry.buildIndex));
    Scene& scene = *st.loaded.back();
    st.active = &scene;
    ++st.building;
    try {
        if (entry.builder) entry.builder(scene);
    } catch (...) {
        --st.building;
        throw;
    }
    --st.building;
    // Awake and OnEnable run once the whole scene exists, so components can find each other. The list
    // is taken first: an Awake that keeps its object across loads moves it out of this scene, and the
    // kept scene is included for objects the builder itself kept. Waking is idempotent, so objects
    // that were kept from earlier loads are left as they are.
    std::vector<Ref<GameObject>> toWake;
    toWake.reserve(scene._objects.size());
    for (const auto& object : scene._objects) toWake.emplace_back(object.get());
    if (st.kept)
        for (const auto& object : st.kept->_objects) toWake.emplace_back(object.get());
    for (const Ref<GameObject>& ref : toWake) {
        GameObject* object = ref.Get();
        if (!object || object->destroyPending() || !object->activeInHierarchy()) continue;
        for (std::size_t c = 0; c < object->_components.size(); ++c) object->WakeComponent(*object->_components[c]);
    }
    sceneLoaded.Invoke(scene);
    return scene;
}

Scene& SceneManager::LoadSceneNow(int buildIndex) { return LoadSceneNow(NameForIndex(buildIndex)); }

Scene& SceneManager::CreateScene(const std::string& name) {
    auto& st = State();
    st.loaded.push_back(std::make_unique<Scene>(name, -1));
    st.active = st.loaded.back().get();
    return *st.active;
}

Scene* SceneManager::GetActiveScene() { return State().active; }

int SceneManager::sceneCount() { return static_cast<int>(State().loaded.size()); }

Scene& SceneManager::SceneForNewObject() {
    auto& st = State();
    if (!st.active) return CreateScene("Untitled");
    return *st.active;
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    auto& st = State();
    if (!st.kept) st.kept = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    Transform& root = *object->transform().root();
    GameObject::AdoptIntoScene(root.gameObject(), st.kept.get());
}

void SceneManager::UnloadAll() {
    auto& st = State();
    st.pending.clear();
    DestroyAllObjects(LoadedScenes(true));
    st.loaded.clear();
    st.kept.reset();
    st.active = nullptr;
}

void SceneManager::ClearRegistry() { State().registry.clear(); }

void SceneManager::ForEachScene(const std::function<void(Scene&)>& visit) {
    auto& st = State();
    for (std::size_t i = 0; i < st.loaded.size(); ++i) visit(*st.loaded[i]);
    if (st.kept) visit(*st.kept);
}

Scene* SceneManager::SceneAt(std::size_t visitIndex) {
    auto& st = State();
    if (visitIndex < st.loaded.size()) return st.loaded[visitIndex].get();
    return visitIndex == st.loaded.size() ? st.kept.get() : nullptr;
}

void SceneManager::ForEachObject(const std::function<void(GameObject&)>& visit) {
    ForEachScene([&](Scene& scene) {
        for (std::size_t i = 0; i < scene._objects.size(); ++i) visit(*scene._objects[i]);
    });
}

void SceneManager::ProcessPendingLoads() {
    auto& st = State();
    if (st.pending.empty()) return;
    // Loads that are due run in request order; a later load replaces an earlier one.
    std::vector<PendingLoad> due;
    std::vector<PendingLoad> waiting;
    for (auto& p : st.pending) {
        if (p.framesToWait <= 0) due.push_back(std::move(p));
        else {
            --p.framesToWait;
            waiting.push_back(std::move(p));
        }
    }
    st.pending = std::move(waiting);
    for (auto& load : due) {
        // A builder that fails must not take the frame loop down with it; the load stays not done.
        try {
            LoadSceneNow(load.name);
        } catch (const std::exception& e) {
            Debug::LogWarning("Scene '" + load.name + "' could not be loaded: " + e.what());
            continue;
        } catch (...) {
            Debug::LogWarning("Scene '" + load.name + "' could not be loaded: unknown error");
            continue;
        }
        load.operation->progress = 1.0f;
        load.operation->isDone = true;
    }
}

bool SceneManager::IsBuilding() { return State().building > 0; }

} // namespace engine
