/*
 * Keeps one process-wide map from class name to factory: registration writes to it, and Create
 * looks a name up and calls the factory it finds.
 */
#include "engine/animation/StateMachineBehaviourRegistry.h"

#include <map>

namespace engine {
namespace {
// The map is built on first use, so a call made during static initialisation still finds it ready.
// std::less<> lets find take a string_view without building a string.
std::map<std::string, StateMachineBehaviourRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, StateMachineBehaviourRegistry::Factory, std::less<>> factories;
    return factories;
}
} // namespace

void StateMachineBehaviourRegistry::Register(std::string className, Factory factory) {
    Factories()[std::move(className)] = std::move(factory);
}

void StateMachineBehaviourRegistry::Unregister(std::string_view className) {
    auto& factories = Factories();
    const auto it = factories.find(className);
    if (it != factories.end()) factories.erase(it);
}

bool StateMachineBehaviourRegistry::IsRegistered(std::string_view className) {
    return Factories().find(className) != Factories().end();
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviourRegistry::Create(std::string_view className) {
    const auto& factories = Factories();
    const auto it = factories.find(className);
    // Calling an empty std::function would throw, so one gives null here, like an unknown name.
    if (it == factories.end() || !it->second) return nullptr;
    return it->second();
}

} // namespace engine
