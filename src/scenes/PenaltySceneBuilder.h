#pragma once
#include <filesystem>

namespace engine {
class Scene;
}

// What the shoot-out scene is built from.
struct PenaltySceneConfig {
    std::filesystem::path dataFolder; // where the animator controllers are read from
};

// Builds "Demo", the penalty shoot-out: the grass, the goal (its plane at z = 55, turned to face the
// spot) with its mouth corners, the volume in its net and the aiming board in its plane, the ball on
// the spot, the kicker beside it, the goalkeeper on its line, the camera behind the spot framing the
// goal, the sounds and the shoot-out's manager with its kicker shirts. Every number comes from
// PenaltySceneLayout.
class PenaltySceneBuilder {
public:
    static void Build(engine::Scene& scene, const PenaltySceneConfig& config);

    // The animator controllers the scene needs, read once to reject a bad one at start-up (the
    // reader's error names the file and the key).
    static void CheckData(const std::filesystem::path& dataFolder);
};
