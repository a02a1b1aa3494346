#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

// Names of a shared enumeration's values, indexed by value (every one of them runs 0, 1, 2, ... in
// declaration order). Each enumeration's header specialises it.
template <typename E>
struct EnumNames;

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::Names.size(); };

// How many values the enumeration has.
template <NamedEnum E>
constexpr std::size_t EnumValueCount() {
    return EnumNames<E>::Names.size();
}

// The value's name as written in code ("FourThreeThree"), or "" for a value outside the enumeration.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    const auto raw = static_cast<std::int64_t>(value);
    if (raw < 0 || raw >= static_cast<std::int64_t>(EnumValueCount<E>())) return {};
    return EnumNames<E>::Names[static_cast<std::size_t>(raw)];
}

// The value stored as `raw`, or nothing when no value has that number (a damaged file, say).
template <NamedEnum E>
constexpr std::optional<E> EnumFromInt(std::int64_t raw) {
    if (raw < 0 || raw >= static_cast<std::int64_t>(EnumValueCount<E>())) return std::nullopt;
    return static_cast<E>(raw);
}

// The value called `name` (exact spelling), or nothing.
template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    const auto& names = EnumNames<E>::Names;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}
