#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/StateMachineBehaviour.h"

namespace engine {

// Makes state behaviours by the class name a controller file gives. The game registers its classes
// once at start-up, before it loads controllers; a file that names a class nobody registered is
// refused when it is loaded.
class StateMachineBehaviourRegistry {
public:
    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

    // Registering a name again replaces its factory.
    static void Register(std::string className, Factory factory);
    template <typename T>
    static void Register(std::string className) {
        Register(std::move(className), [] { return std::make_unique<T>(); });
    }
    static void Unregister(std::string_view className);
    static bool IsRegistered(std::string_view className);
    // A new instance, or null for a name that is not registered.
    static std::unique_ptr<StateMachineBehaviour> Create(std::string_view className);
};

} // namespace engine
