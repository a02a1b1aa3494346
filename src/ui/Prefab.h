#pragma once
#include <functional>

namespace engine {
class Transform;
}

// A template a widget makes items from (formation items, player rows): builds one new item under
// `parent` from its layout fragment and returns its component.
template <typename T>
using Prefab = std::function<T*(engine::Transform* parent)>;
