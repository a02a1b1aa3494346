#pragma once
#include "common/SceneSingleton.h"

namespace penalty {

// Marks the penalty scene's singletons, so they never share a cache with the match engine's.
struct SingletonScope;

// Base of the penalty scene's managers: class GameManager : public Singleton<GameManager>.
template <typename T>
using Singleton = ::SceneSingleton<T, SingletonScope>;

} // namespace penalty
