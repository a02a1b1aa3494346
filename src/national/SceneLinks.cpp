/*
 * Checks that a scene is registered, by build index or by name, before asking for it, so a missing
 * screen costs one warning and a false return.
 */
#include "national/SceneLinks.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

namespace SceneLinks {

bool Load(int buildIndex) {
    if (!engine::SceneManager::HasScene(buildIndex)) {
        engine::Debug::LogWarning("No scene is registered under build index " + std::to_string(buildIndex) +
                                  "; staying on this screen");
        return false;
    }
    engine::SceneManager::LoadScene(buildIndex);
    return true;
}

// `sceneName` must not be null, since the warning appends it to a std::string.
bool Load(const char* sceneName) {
    if (!engine::SceneManager::HasScene(sceneName)) {
        engine::Debug::LogWarning(std::string("No scene is registered as \"") + sceneName + "\"; staying on this screen");
        return false;
    }
    engine::SceneManager::LoadScene(sceneName);
    return true;
}

} // namespace SceneLinks
