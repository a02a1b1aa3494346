/*
 * Keeps the list of registered animators and advances each once per Animate call. Animators may
 * register or unregister while the pass runs: additions go to the end, removals leave null holes,
 * and the outermost pass sweeps the holes out when it finishes.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>
#include <vector>

#include "engine/animation/Animator.h"

namespace engine {
namespace {
// iterating is a depth rather than a flag, so a nested pass cannot compact the list under an outer
// one.
struct Registry {
    std::vector<Animator*> animators;
    int iterating = 0;
    bool holes = false;
};

Registry& Animators() {
    static Registry registry;
    return registry;
}
} // namespace

void AnimationSystem::Register(Animator* animator) {
    auto& r = Animators();
    // The search makes a second registration harmless; a duplicate would advance the animator
    // twice per frame.
    if (std::find(r.animators.begin(), r.animators.end(), animator) == r.animators.end()) r.animators.push_back(animator);
}

void AnimationSystem::Unregister(Animator* animator) {
    auto& r = Animators();
    const auto it = std::find(r.animators.begin(), r.animators.end(), animator);
    if (it == r.animators.end()) return;
    if (r.iterating > 0) {
        // Leave a hole rather than shift the list under the running update.
        *it = nullptr;
        r.holes = true;
    } else {
        r.animators.erase(it);
    }
}

std::size_t AnimationSystem::ActiveCount() {
    const auto& list = Animators().animators;
    // Holes left during a pass are not counted.
    return static_cast<std::size_t>(std::count_if(list.begin(), list.end(), [](Animator* a) { return a != nullptr; }));
}

void AnimationSystem::Animate(float deltaTime) {
    auto& r = Animators();
    ++r.iterating;
    // Animators that join during the pass wait for the next frame.
    const std::size_t count = r.animators.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Indexing stays valid when a registration during Advance makes the vector reallocate; an
        // iterator would not.
        Animator* animator = r.animators[i];
        if (!animator) continue;
        Runtime::Guard(*animator, "Animate", [&] { animator->Advance(deltaTime); });
    }
    --r.iterating;
    if (r.iterating == 0 && r.holes) {
        r.animators.erase(std::remove(r.animators.begin(), r.animators.end(), nullptr), r.animators.end());
        r.holes = false;
    }
}

} // namespace engine
