#include "engine/core/Runtime.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

struct RunningRoutine {
    CoroutineId id;
    Component* owner;
    std::weak_ptr<bool> ownerLife;
    Routine::Handle handle;
    bool stopped = false;
};

struct DispatchEntry {
    Component* component;
    Scene* scene;
    const GameObject* object;
    // Where the walk over the scenes meets the component, as it stood when the lists were built.
    std::size_t objectIndex;
    std::size_t componentIndex;
};

enum DispatchList { kStartList, kFixedUpdateList, kUpdateList, kLateUpdateList, kDispatchListCount };

struct RuntimeState {
    std::vector<EngineSystem*> systems;
    std::vector<RunningRoutine> routines;
    CoroutineId nextRoutineId = 1;
    std::vector<Ref<GameObject>> objectsToDestroy;
    std::vector<Ref<Component>> componentsToDestroy;
    std::unordered_map<std::string, double> lastFailureLog;
    double fixedAccumulator = 0.0;
    int resumeDepth = 0;
    unsigned long dispatchPass = 0;
    // Per-hook dispatch lists (see DispatchPass) and what they were built from.
    std::array<std::vector<DispatchEntry>, kDispatchListCount> dispatchLists;
    unsigned long structureVersion = 1;
    unsigned long listsVersion = 0;
    bool listsStale = true;
    int dispatchDepth = 0;
    bool worldHeld = false;
    // The per-frame hooks each component kind was found to override; a kind not yet met has them all.
    std::unordered_map<std::type_index, unsigned char> kindHooks;
};

RuntimeState& State() {
    static RuntimeState state;
    return state;
}

// Index loop: a phase may register or remove a system (a component woken by a physics callback,
// say), which must not pull the list from under the loop.
template <typename Phase>
void ForEachSystem(Phase&& phase) {
    auto& systems = State().systems;
    for (std::size_t i = 0; i < systems.size(); ++i) phase(*systems[i]);
}

void CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.transform().children()) CollectSubtree(child->gameObject(), out);
}

} // namespace

// Per-hook dispatch. Each list holds, in the order a walk over the scenes, their objects and the
// objects' components meets them, the components that may need that hook: the ones not yet started for
// Start, the ones whose kind overrides the hook for the others. A pass calls them in that order with the
// same checks as the walk (object live and active, component enabled, awake, not destroyed, not called
// yet in this pass). The lists are built again after any change to which objects and components exist
// or where they live. Should a hook make such a change, the rest of the pass is the walk itself, from
// where the list had got to: hooks may create objects and components (a component started in this
// pass may create one that starts in it too), and may move an object into the scene kept across loads
// (visited last), and the walk takes each of these the way it always has.
template <typename Hook>
void Runtime::DispatchPass(int list, Hook&& hook) {
    auto& st = State();
    const unsigned long pass = ++st.dispatchPass;
    const bool listsOutOfDate = st.listsStale || st.listsVersion != st.structureVersion;
    if (listsOutOfDate && st.dispatchDepth > 0) {
        // A pass started from inside a hook: the outer pass is still reading the lists.
        ScanFrom(0, 0, nullptr, 0, pass, hook);
        return;
    }
    if (listsOutOfDate) RebuildDispatchLists();
    ++st.dispatchDepth;
    const unsigned long version = st.structureVersion;
    const auto& entries = st.dispatchLists[static_cast<std::size_t>(list)];
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const DispatchEntry entry = entries[k];
        Component& component = *entry.component;
        const GameObject& object = *component._gameObject;
        if (object.destroyPending() || !object.activeInHierarchy()) continue;
        if (!component._enabled || !component._awoken || component._destroyed) continue;
        if (component._dispatchPass == pass) continue;
        component._dispatchPass = pass;
        hook(component);
        if (st.structureVersion != version) {
            std::size_t sceneIndex = 0;
            while (SceneManager::SceneAt(sceneIndex) && SceneManager::SceneAt(sceneIndex) != entry.scene) ++sceneIndex;
            ScanFrom(sceneIndex, entry.objectIndex, entry.object, entry.componentIndex + 1, pass, hook);
            break;
        }
    }
    --st.dispatchDepth;
}

// The walk over every scene, object and component, from object `objectIndex` of scene `sceneIndex`:
// when `resumed` is still in that slot, from its component `componentIndex`. Index loops, because hooks
// may create objects and components and move objects between scenes: a slot whose object moved away is
// looked at again, since it now holds the next object.
template <typename Hook>
void Runtime::ScanFrom(std::size_t sceneIndex, std::size_t objectIndex, const GameObject* resumed,
                       std::size_t componentIndex, unsigned long pass, Hook& hook) {
    for (std::size_t s = sceneIndex; Scene* scene = SceneManager::SceneAt(s); ++s) {
        const auto& objects = scene->objects();
        std::size_t i = s == sceneIndex ? objectIndex : 0;
        std::size_t first = s == sceneIndex && i < objects.size() && objects[i].get() == resumed ? componentIndex : 0;
        while (i < objects.size()) {
            GameObject& object = *objects[i];
            const auto& components = object.components();
            for (std::size_t c = first; c < components.size(); ++c) {
                // Re-checked for each component: an earlier hook may have deactivated or destroyed it.
                if (object.destroyPending() || !object.activeInHierarchy()) break;
                Component& component = *components[c];
                if (!component._enabled || !component._awoken || component._destroyed) continue;
                if (component._dispatchPass == pass) continue;
                component._dispatchPass = pass;
                hook(component);
                if (i >= objects.size() || objects[i].get() != &object) break; // object moved away
            }
            first = 0;
            if (i < objects.size() && objects[i].get() == &object) ++i;
        }
    }
}

void Runtime::RebuildDispatchLists() {
    auto& st = State();
    for (auto& entries : st.dispatchLists) entries.clear();
    for (std::size_t s = 0; Scene* scene = SceneManager::SceneAt(s); ++s) {
        const auto& objects = scene->objects();
        for (std::size_t i = 0; i < objects.size(); ++i) {
            GameObject& object = *objects[i];
            const auto& components = object.components();
            for (std::size_t c = 0; c < components.size(); ++c) {
                Component& component = *components[c];
                if (component._destroyed) continue; // never called again
                const DispatchEntry entry{&component, scene, &object, i, c};
                // Only those that could start now; one that becomes able to later (woken, enabled, its
                // object activated) counts as a change of the lists.
                if (!component._started && component._awoken && component._enabled && object.activeInHierarchy() &&
                    !object.destroyPending())
                    st.dispatchLists[kStartList].push_back(entry);
                if (component._hooks & Component::kFixedUpdateHook) st.dispatchLists[kFixedUpdateList].push_back(entry);
                if (component._hooks & Component::kUpdateHook) st.dispatchLists[kUpdateList].push_back(entry);
                if (component._hooks & Component::kLateUpdateHook) st.dispatchLists[kLateUpdateList].push_back(entry);
            }
        }
    }
    st.listsVersion = st.structureVersion;
    st.listsStale = false;
}

void Runtime::NoteSceneStructureChanged() { ++State().structureVersion; }

unsigned char Runtime::KnownHooks(const Component& component) {
    const auto& kinds = State().kindHooks;
    const auto it = kinds.find(std::type_index(typeid(component)));
    return it == kinds.end() ? Component::kAllHooks : it->second;
}

void Runtime::NoteHookAbsent(const Component& component, unsigned char hook) {
    auto& st = State();
    auto [it, added] = st.kindHooks.try_emplace(std::type_index(typeid(component)), Component::kAllHooks);
    it->second = static_cast<unsigned char>(it->second & ~hook);
    st.listsStale = true;
}

void Runtime::AddSystem(EngineSystem* system) {
    auto& systems = State().systems;
    if (std::find(systems.begin(), systems.end(), system) == systems.end()) systems.push_back(system);
}

void Runtime::RemoveSystem(EngineSystem* system) {
    auto& systems = State().systems;
    systems.erase(std::remove(systems.begin(), systems.end(), system), systems.end());
}

void Runtime::ReportFailure(const Component& component, const char* hook, const std::string& what) {
    auto& st = State();
    const std::string message = ShortTypeName(typeid(component)) + "." + hook + " on " +
                                component.gameObject().name + ": " + what;
    const auto it = st.lastFailureLog.find(message);
    const double now = Time::unscaledTimeAsDouble;
    if (it != st.lastFailureLog.end() && now - it->second < 1.0) return;
    // A message that changes every time (one carrying a frame number, say) would grow the record for
    // as long as the game runs; entries older than the one-second window no longer matter.
    constexpr std::size_t kPruneAbove = 256;
    if (st.lastFailureLog.size() >= kPruneAbove)
        std::erase_if(st.lastFailureLog, [now](const auto& entry) { return now - entry.second >= 1.0; });
    st.lastFailureLog[message] = now;
    Debug::LogWarning(message);
}

void Runtime::DispatchFixedUpdate() {
    DispatchPass(kFixedUpdateList, [](Component& c) {
        if (c.started()) Guard(c, "FixedUpdate", [&] { c.FixedUpdate(); });
    });
}

void Runtime::DispatchStart() {
    auto& st = State();
    if (!st.listsStale && st.listsVersion == st.structureVersion && st.dispatchLists[kStartList].empty()) {
        ++st.dispatchPass; // nothing to start
        return;
    }
    DispatchPass(kStartList, [](Component& c) {
        if (!c.started()) {
            c._started = true;
            Guard(c, "Start", [&] { c.Start(); });
        }
    });
    // The started ones leave the list; while the lists are current their places in it still hold.
    if (st.listsVersion == st.structureVersion)
        std::erase_if(st.dispatchLists[kStartList], [](const DispatchEntry& e) { return e.component->_started; });
}

void Runtime::DispatchStartAndUpdate() {
    DispatchStart();
    DispatchPass(kUpdateList, [](Component& c) {
        if (c.started()) Guard(c, "Update", [&] { c.Update(); });
    });
}

void Runtime::DispatchLateUpdate() {
    DispatchPass(kLateUpdateList, [](Component& c) {
        if (c.started()) Guard(c, "LateUpdate", [&] { c.LateUpdate(); });
    });
}

void Runtime::Step(float frameSeconds) {
    auto& st = State();
    ForEachSystem([](EngineSystem& s) { s.SampleInput(); });

    // A broken clock reading (NaN) or a negative time scale would poison every clock and wait for
    // good; both count as "no time passed" instead.
    const float unscaled = std::isnan(frameSeconds) ? 0.0f : std::clamp(frameSeconds, 0.0f, Time::maximumDeltaTime);
    const float scale = Time::timeScale > 0.0f && !st.worldHeld ? Time::timeScale : 0.0f;
    Time::unscaledDeltaTime = unscaled;
    Time::deltaTime = unscaled * scale;
    Time::unscaledTimeAsDouble += unscaled;
    Time::timeAsDouble += Time::deltaTime;
    Time::unscaledTime = static_cast<float>(Time::unscaledTimeAsDouble);
    Time::time = static_cast<float>(Time::timeAsDouble);
    ++Time::frameCount;

    if (st.worldHeld) {
        ForEachSystem([](EngineSystem& s) { s.Render(); });
        ForEachSystem([](EngineSystem& s) { s.EndFrame(); });
        return;
    }

    st.fixedAccumulator += Time::deltaTime;
    const float frameDelta = Time::deltaTime;
    // New components start before the frame's first fixed step; otherwise a component created with
    // fixed steps due would silently miss their FixedUpdate while the physics already moves it.
    if (Time::fixedDeltaTime > 0.0f && st.fixedAccumulator + 1e-7 >= Time::fixedDeltaTime) DispatchStart();
    while (Time::fixedDeltaTime > 0.0f && st.fixedAccumulator + 1e-7 >= Time::fixedDeltaTime) {
        st.fixedAccumulator -= Time::fixedDeltaTime;
        Time::inFixedTimeStep = true;
        Time::deltaTime = Time::fixedDeltaTime;
        Time::fixedTime += Time::fixedDeltaTime;
        DispatchFixedUpdate();
        ForEachSystem([](EngineSystem& s) { s.PhysicsStep(Time::fixedDeltaTime); });
        Time::inFixedTimeStep = false;
    }
    Time::deltaTime = frameDelta;

    DispatchStartAndUpdate();
    ResumeCoroutines();
    ForEachSystem([](EngineSystem& s) { s.Animate(Time::deltaTime); });
    DispatchLateUpdate();
    ForEachSystem([](EngineSystem& s) { s.Render(); });

    ProcessDestroys();
    SceneManager::ProcessPendingLoads();
    ForEachSystem([](EngineSystem& s) { s.EndFrame(); });
}

void Runtime::SetWorldHeld(bool held) { State().worldHeld = held; }

bool Runtime::WorldHeld() { return State().worldHeld; }

void Runtime::Run(float seconds, float frameSeconds) {
    if (!(frameSeconds > 0.0f) || !(seconds > 0.0f)) return;
    const int frames = static_cast<int>(seconds / frameSeconds + 0.5f);
    for (int i = 0; i < frames; ++i) Step(frameSeconds);
}

void Runtime::Reset() {
    SceneManager::UnloadAll();
    auto& st = State();
    for (auto& r : st.routines)
        if (r.handle) Routine::DestroyChain(r.handle);
    st.routines.clear();
    st.objectsToDestroy.clear();
    st.componentsToDestroy.clear();
    st.lastFailureLog.clear();
    st.fixedAccumulator = 0.0;
    st.worldHeld = false;
    Time::Reset();
}

CoroutineId Runtime::StartCoroutine(Component& owner, Routine routine) {
    auto& st = State();
    Routine::Handle handle = routine.Release();
    if (!handle) return 0;
    // Deactivation stops an object's routines, so one started on an inactive object would run
    // unchecked; refuse it, as the routine's owner would never see it stopped.
    if (!owner.gameObject().activeInHierarchy()) {
        Routine::DestroyChain(handle);
        Debug::LogWarning("Coroutine couldn't be started because the game object '" + owner.gameObject().name +
                          "' is inactive");
        return 0;
    }
    const CoroutineId id = st.nextRoutineId++;
    // Run at once up to the first wait, as a started routine does.
    bool running = false;
    Guard(owner, "coroutine", [&] { running = Routine::Step(handle); });
    if (!running) {
        Routine::DestroyChain(handle);
        return id;
    }
    st.routines.push_back({id, &owner, owner.LifeToken(), handle});
    return id;
}

void Runtime::StopCoroutine(CoroutineId id) {
    for (auto& r : State().routines)
        if (r.id == id) r.stopped = true;
}

void Runtime::StopAllCoroutines(const Component& owner) {
    for (auto& r : State().routines)
        if (r.owner == &owner) r.stopped = true;
}

int Runtime::RunningCoroutineCount() {
    int n = 0;
    for (const auto& r : State().routines)
        if (!r.stopped && !r.ownerLife.expired()) ++n;
    return n;
}

void Runtime::ResumeCoroutines() {
    auto& st = State();
    ++st.resumeDepth;
    // Routines started while we resume wait until the next frame; only the ones present now run.
    const std::size_t count = st.routines.size();
    for (std::size_t i = 0; i < count && i < st.routines.size(); ++i) {
        RunningRoutine& r = st.routines[i];
        if (r.stopped || r.ownerLife.expired()) {
            r.stopped = true;
            continue;
        }
        bool running = false;
        Routine::Handle handle = r.handle;
        Component* owner = r.owner;
        Guard(*owner, "coroutine", [&] { running = Routine::Step(handle); });
        // The vector may have grown while the routine ran; look the entry up again.
        if (!running) st.routines[i].stopped = true;
    }
    --st.resumeDepth;
    // Drop finished and stopped routines.
    auto& routines = st.routines;
    for (auto& r : routines)
        if (r.stopped && r.handle) {
            Routine::DestroyChain(r.handle);
            r.handle = {};
        }
    routines.erase(std::remove_if(routines.begin(), routines.end(), [](const RunningRoutine& r) { return !r.handle; }),
                   routines.end());
}

void Runtime::QueueDestroy(GameObject* object) {
    if (!object || object->_destroyPending) return;
    object->_destroyPending = true;
    object->RefreshHierarchyFlags();
    State().objectsToDestroy.emplace_back(object);
}

void Runtime::QueueDestroy(Component* component) {
    if (!component || component->_destroyed) return;
    if (dynamic_cast<Transform*>(component)) return; // a transform goes with its object
    component->_destroyed = true;
    State().componentsToDestroy.emplace_back(component);
}

void Runtime::ProcessDestroys() {
    auto& st = State();
    while (!st.componentsToDestroy.empty() || !st.objectsToDestroy.empty()) {
        auto components = std::move(st.componentsToDestroy);
        st.componentsToDestroy.clear();
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c) continue;
            if (c->_enabledCalled) {
                c->_enabledCalled = false;
                Guard(*c, "OnDisable", [&] { c->OnDisable(); });
            }
            if (c->_awoken) Guard(*c, "OnDestroy", [&] { c->OnDestroy(); });
            StopAllCoroutines(*c);
            auto& list = c->_gameObject->_components;
            list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; }), list.end());
            NoteSceneStructureChanged();
        }

        auto objects = std::move(st.objectsToDestroy);
        st.objectsToDestroy.clear();
        for (auto& ref : objects) {
            GameObject* root = ref.Get();
            if (!root) continue;
            std::vector<GameObject*> subtree;
            CollectSubtree(*root, subtree);
            for (GameObject* o : subtree) {
                o->_destroyPending = true;
                o->_destroyPendingInHierarchy = true;
                for (auto& cp : o->_components) {
                    Component& c = *cp;
                    if (c._enabledCalled) {
                        c._enabledCalled = false;
                        Guard(c, "OnDisable", [&] { c.OnDisable(); });
                    }
                }
            }
            for (GameObject* o : subtree)
                for (auto& cp : o->_components) {
                    Component& c = *cp;
                    if (c._awoken && !c._destroyed) {
                        c._destroyed = true;
                        Guard(c, "OnDestroy", [&] { c.OnDestroy(); });
                    }
                    StopAllCoroutines(c);
                }
            root->transform().DetachFromParent();
            // Free children first, then the root; each lives in its scene's list.
            for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
                GameObject* o = *it;
                o->transform()._children.clear();
                o->transform()._parent = nullptr;
                auto& owned = o->_scene->_objects;
                owned.erase(std::remove_if(owned.begin(), owned.end(), [&](const auto& p) { return p.get() == o; }),
                            owned.end());
            }
            NoteSceneStructureChanged();
        }
    }
}

} // namespace engine
