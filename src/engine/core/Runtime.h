#pragma once
#include <string>
#include <utility>

#include "engine/scene/Component.h"
#include "engine/time/Coroutine.h"

namespace engine {

// A service driven by the frame loop (physics, animation, audio, rendering, the preference store).
// Each phase is optional.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void SampleInput() {}
    virtual void PhysicsStep(float fixedDeltaTime) {}
    virtual void Animate(float deltaTime) {}
    virtual void Render() {}
    virtual void EndFrame() {}
};

// The frame loop. One Step is one frame, in this order:
//  1 input sampled; 2 time advanced (frame time clamped, times timeScale);
//  3 fixed steps of fixedDeltaTime: FixedUpdate, then the physics step with its contact callbacks
//    (components that have not started yet start before the first of them);
//  4 Start for new components, then Update; 5 routines resumed; 6 animators; 7 LateUpdate;
//  8 render; 9 deferred destroys, pending scene loads, end-of-frame services.
class Runtime {
public:
    static void Step(float frameSeconds);
    // Runs frames of a fixed length until `seconds` of frame time have passed.
    static void Run(float seconds, float frameSeconds = 1.0f / 60.0f);

    static void AddSystem(EngineSystem* system);
    static void RemoveSystem(EngineSystem* system);

    // Unloads all scenes, stops every routine and resets the clocks. Systems stay registered.
    static void Reset();

    // While the world is held a frame samples input, renders and ends (the systems' SampleInput,
    // Render and EndFrame) and nothing else: no time passes for the world (deltaTime is 0, the clocks
    // stand), no fixed step, physics step, Start, Update, routine, animator or LateUpdate runs, and
    // no destroy or scene load is carried out. Only the real-time clock and the frame count move. So a
    // world let go again goes on from the very frame it was held at, as if nothing had happened,
    // while something outside it (a replay of what it did) has the screen.
    static void SetWorldHeld(bool held);
    static bool WorldHeld();

    static CoroutineId StartCoroutine(Component& owner, Routine routine);
    static void StopCoroutine(CoroutineId id);
    static void StopAllCoroutines(const Component& owner);
    static int RunningCoroutineCount();

    // Calls a hook, catching and logging what it throws so that one failing component fails alone.
    // The same message is logged at most once per second.
    template <typename F>
    static void Guard(const Component& component, const char* hook, F&& call) {
        try {
            std::forward<F>(call)();
        } catch (const std::exception& e) {
            ReportFailure(component, hook, e.what());
        } catch (...) {
            ReportFailure(component, hook, "unknown error");
        }
    }
    static void ReportFailure(const Component& component, const char* hook, const std::string& what);

    static void QueueDestroy(GameObject* object);
    static void QueueDestroy(Component* component);
    static void ProcessDestroys();

    // Per-phase dispatch over every live component; public so services can drive one phase.
    static void DispatchFixedUpdate();
    static void DispatchStart();
    static void DispatchStartAndUpdate();
    static void DispatchLateUpdate();
    static void ResumeCoroutines();

    // Called by the scene code whenever objects, components or scenes come, go or move between scenes,
    // so the per-hook dispatch lists are built again before they are next used.
    static void NoteSceneStructureChanged();
    // The per-frame hooks seen so far on components of this one's kind (all of them for a new kind).
    static unsigned char KnownHooks(const Component& component);
    // A component's kind turned out not to override `hook`.
    static void NoteHookAbsent(const Component& component, unsigned char hook);

private:
    template <typename Hook>
    static void DispatchPass(int list, Hook&& hook);
    template <typename Hook>
    static void ScanFrom(std::size_t sceneIndex, std::size_t objectIndex, const GameObject* resumed,
                         std::size_t componentIndex, unsigned long pass, Hook& hook);
    static void RebuildDispatchLists();
};

} // namespace engine
