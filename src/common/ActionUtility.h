#pragma once
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/core/Event.h"

// Null-safe raisers for the game's events: each raises the event (always the last argument) with the
// values before it when someone listens, and does nothing when nobody does. The kinds in use:
//   Invoke_Action(action)                                   Event<>
//   Invoke_Action(pass, action) / (shot, action)            Event<const Pass&> / Event<const Shot&>
//   Invoke_Action(message, action)                          Event<std::string>
//   Invoke_Action(position, action)                         Event<engine::Vec3>
//   Invoke_Action(currHalf, minutes, seconds, action)       Event<int, int, int>
// It takes any event type, so events over records defined elsewhere need no change here.
class ActionUtility {
public:
    template <typename... Params>
    static void Invoke_Action(Params&&... params) {
        static_assert(sizeof...(Params) >= 1, "Invoke_Action needs the event to raise as its last argument");
        constexpr std::size_t valueCount = sizeof...(Params) - 1;
        auto all = std::forward_as_tuple(std::forward<Params>(params)...);
        const auto& action = std::get<valueCount>(all);
        static_assert(IsEngineEvent<std::remove_cvref_t<decltype(action)>>::value,
                      "the last argument of Invoke_Action must be an engine::Event");
        if (!action.HasListeners()) return;
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            action.Invoke(std::get<I>(all)...);
        }(std::make_index_sequence<valueCount>{});
    }

private:
    template <typename E>
    struct IsEngineEvent : std::false_type {};
    template <typename... Args>
    struct IsEngineEvent<engine::Event<Args...>> : std::true_type {};
};
