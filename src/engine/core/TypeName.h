#pragma once
#include <string>
#include <typeindex>
#include <typeinfo>

namespace engine {

// The plain class name of a type: demangled, namespaces stripped ("infield::WaitMainState" gives
// "WaitMainState"). Used for state names and messages.
std::string ShortTypeNameFromMangled(const char* mangled);
inline std::string ShortTypeName(const std::type_info& type) { return ShortTypeNameFromMangled(type.name()); }
inline std::string ShortTypeName(std::type_index type) { return ShortTypeNameFromMangled(type.name()); }

template <typename T>
std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

} // namespace engine
