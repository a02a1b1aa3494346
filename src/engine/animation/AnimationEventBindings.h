#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/animation/AnimationEvent.h"

namespace engine {

class Component;

// The list of animation-event handlers a component offers its animator, each under the function
// name that clips use ("Invoke_InteractWithBall"). Handlers take the event or nothing:
//   bindings.Add<&PlayerAnimationEvents::Invoke_InteractWithBall>("Invoke_InteractWithBall", this);
class AnimationEventBindings {
public:
    using Handler = std::function<void(const AnimationEvent&)>;

    struct Entry {
        std::string function;
        Handler handler;
        Component* owner = nullptr;
    };

    void Add(std::string_view functionName, Handler handler) {
        _entries.push_back({std::string(functionName), std::move(handler), _owner});
    }
    template <auto Method, typename T>
    void Add(std::string_view functionName, T* target) {
        if constexpr (std::is_invocable_v<decltype(Method), T*, const AnimationEvent&>)
            Add(functionName, [target](const AnimationEvent& e) { (target->*Method)(e); });
        else
            Add(functionName, [target](const AnimationEvent&) { (target->*Method)(); });
    }

    // The component whose handlers are being added; used to check it is still alive and to name
    // it when a handler fails.
    void SetOwner(Component* owner) { _owner = owner; }
    const std::vector<Entry>& entries() const { return _entries; }
    void Clear() { _entries.clear(); }

private:
    std::vector<Entry> _entries;
    Component* _owner = nullptr;
};

// A component that handles animation events of the animator on its object. The animator asks it
// for its handlers once, before it dispatches events (and again when the object's components
// change).
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void BindAnimationEvents(AnimationEventBindings& bindings) = 0;
};

} // namespace engine
