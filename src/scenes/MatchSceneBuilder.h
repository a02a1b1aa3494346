#pragma once
#include <filesystem>
#include <memory>

#include "game/data/files/GameData.h"

namespace engine {
class Scene;
}

// What the match scene is built from.
struct MatchSceneConfig {
    std::shared_ptr<const GameData> data; // the tables of the data folder
    std::filesystem::path dataFolder;     // where the animator controllers are read from
    // Neither side is the user's (simulations, spectating); otherwise the home side is.
    bool bothSidesComputerControlled = false;
};

// Builds "GameOnScene", the match: the pitch and its lines, RootTeam with both sides (their goals,
// volumes, teams, players, formations, support spots, restart spots and corner regions), the ball,
// the camera beside the right touch line, the sound sources, the match manager's object and the
// keeper of the score line and results record (ScoreRecord). The teams are left inactive for the
// match manager to initialise. Every tunable number comes from MatchSceneLayout.
class MatchSceneBuilder {
public:
    static void Build(engine::Scene& scene, const MatchSceneConfig& config);

    // Everything the scene needs from the data folder beyond what the loader checks: a formation
    // template for every team's formation, a clip for every sound source and the sounds the match
    // plays (ids 3 to 6), readable animator controllers. Throws DataFileError (or the controller
    // reader's error), one line naming the file and the key, for the first problem.
    static void CheckData(const GameData& data, const std::filesystem::path& dataFolder);
};
