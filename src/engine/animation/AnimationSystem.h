#pragma once
#include <cstddef>

#include "engine/core/Runtime.h"

namespace engine {

class Animator;

// Advances every active, enabled Animator once a frame (phase 6 of the frame: after Update and the
// routines, before LateUpdate). Animators join when they are enabled on an active object and leave
// when disabled or destroyed; the frame's order is the order in which they joined. Add one
// instance to the runtime with Runtime::AddSystem.
class AnimationSystem final : public EngineSystem {
public:
    void Animate(float deltaTime) override;

    static void Register(Animator* animator);
    static void Unregister(Animator* animator);
    static std::size_t ActiveCount();
};

} // namespace engine
