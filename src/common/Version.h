#pragma once

namespace brennicup {
// The game's version, as the build sets it.
inline constexpr const char* kVersion = BRENNICUP_VERSION;
} // namespace brennicup
