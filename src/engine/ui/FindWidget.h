#pragma once
#include <string_view>
#include <type_traits>

#include "engine/scene/GameObject.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// True when `id` is `wanted`, or ends in "/" + `wanted` ("home/kickOff" matches "kickOff").
bool IdMatches(std::string_view id, std::string_view wanted);

// The first widget of kind T under `root` (inactive ones included, ones being destroyed not) whose id
// is `id` or ends in "/id"; null when there is none. For a component that is not a widget, the object's name is the id.
template <typename T>
T* FindWidget(GameObject& root, std::string_view id) {
    for (T* candidate : root.GetComponentsInChildren<T>(true)) {
        if (candidate->destroyPending() || candidate->gameObject().destroyPending()) continue;
        if constexpr (std::is_base_of_v<Widget, T>) {
            if (IdMatches(candidate->id, id)) return candidate;
        } else {
            if (IdMatches(candidate->gameObject().name, id)) return candidate;
        }
    }
    return nullptr;
}

} // namespace engine::ui
