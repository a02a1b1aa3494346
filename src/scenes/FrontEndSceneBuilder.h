#pragma once
#include <filesystem>
#include <functional>
#include <memory>

#include "game/data/files/GameData.h"

namespace engine {
class Scene;
class Transform;
} // namespace engine

// What the front end's scene is built from.
struct FrontEndSceneConfig {
    std::shared_ptr<const GameData> data;
    // The menus' layouts, theme and strings; empty takes the shipped ones.
    std::filesystem::path uiFolder;
    // Builds the menus under the game manager's object instead of the menu factory (tests).
    std::function<void(engine::Transform* parent, const GameData& data)> buildMenus;
};

// Builds the front end (build index 4): the "GameManager" object with the game manager and its
// machine, the data manager (team and tactic tables), the formation manager (the templates) and the
// sound manager (the game's sounds), and the menus. All of them are kept across scene loads, so the
// game manager's machine runs on while the match scene replaces this one. Loading the scene again
// while they are alive builds nothing more: the running front end carries on.
class FrontEndSceneBuilder {
public:
    static constexpr int BuildIndex = 4;
    static constexpr const char* Name = "FrontEnd";
    static constexpr const char* GameManagerObjectName = "GameManager";

    static void Build(engine::Scene& scene, const FrontEndSceneConfig& config);
};
