#pragma once
#include <array>
#include <string_view>

#include "common/EnumNames.h"

// The keys the menu manager knows the eight main menus by.
enum class MenuKey : int { Background, Init, Home, Settings, Utility, PrepareForMatch, GameOn, Exit };

template <>
struct EnumNames<MenuKey> {
    static constexpr std::array<std::string_view, 8> Names{"Background", "Init", "Home", "Settings",
                                                          "Utility", "PrepareForMatch", "GameOn", "Exit"};
};

constexpr int ToKey(MenuKey key) { return static_cast<int>(key); }
