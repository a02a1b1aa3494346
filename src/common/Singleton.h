#pragma once
#include "common/SceneSingleton.h"

// Marks the match engine's singletons (managers, ball, pitch); the penalty scene has its own.
struct MatchSingletonScope;

// Base of the match engine's unique scene objects: class Ball : public Singleton<Ball>.
template <typename T>
using Singleton = SceneSingleton<T, MatchSingletonScope>;
