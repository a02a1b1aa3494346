#pragma once
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace scenetest {

// Sends every warning logged from now on to `warnings` (a failing hook and an animator parameter the
// controller lacks are both reported as warnings), until the sink is taken down again.
inline void CollectWarnings(std::vector<std::string>& warnings) {
    engine::Debug::SetSink([&warnings](engine::LogKind kind, const std::string& text) {
        if (kind == engine::LogKind::Warning) warnings.push_back(text);
    });
}

} // namespace scenetest
