#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {

// The handlers one owner (typically a state between its Enter and Exit) has added to events, taken
// out again all at once by Clear() or on destruction, so nobody writes the mirror image of a list of
// subscriptions. An event that lives on a scene object is named with that object: when the object has
// been destroyed in the meantime (a scene load), its handler is simply forgotten.
class ScopedSubscriptions {
public:
    ScopedSubscriptions() = default;
    ScopedSubscriptions(const ScopedSubscriptions&) = delete;
    ScopedSubscriptions& operator=(const ScopedSubscriptions&) = delete;
    ~ScopedSubscriptions() { Clear(); }

    // Adds Method of `target` to an event that outlives this list (or is cleared before it goes).
    template <auto Method, typename Class, typename... Args>
    void Add(Event<Args...>& event, Class* target) {
        event.template Add<Method>(target);
        _removers.push_back([&event, target] { event.template Remove<Method>(target); });
    }

    // Adds Method of `target` to an event held by `owner`, a scene object that may be destroyed first.
    template <auto Method, typename Class, typename Owner, typename... Args>
    void Add(Owner* owner, Event<Args...>& event, Class* target) {
        event.template Add<Method>(target);
        Ref<Owner> alive(owner);
        _removers.push_back([alive, &event, target] {
            if (alive) event.template Remove<Method>(target);
        });
    }

    // Removes every handler added, the last added first.
    void Clear() {
        std::vector<std::function<void()>> removers = std::move(_removers);
        _removers.clear();
        for (auto it = removers.rbegin(); it != removers.rend(); ++it) (*it)();
    }

    std::size_t Count() const { return _removers.size(); }

private:
    std::vector<std::function<void()>> _removers;
};

} // namespace engine
