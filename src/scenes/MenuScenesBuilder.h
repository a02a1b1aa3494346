#pragma once
#include <filesystem>

namespace engine {
class Scene;
}

// What the small menu screens are built from: the data folder (its ui layouts and links.json).
struct MenuScenesConfig {
    std::filesystem::path dataFolder;
};

// Builds the entry screen (build index 0), the hub (3) and the penalty intro (5): each a canvas with
// the front end's backdrop and its own layout from the ui folder, every button wired to its
// component's operation.
class MenuScenesBuilder {
public:
    static constexpr int EntryIndex = 0;
    static constexpr int HubIndex = 3;
    static constexpr int PenaltyIntroIndex = 5;
    static constexpr const char* EntryName = "Entry";
    static constexpr const char* HubName = "Hub";
    static constexpr const char* PenaltyIntroName = "PenaltyIntro";

    // Reads what the screens need (links.json) so bad data fails at start-up, not on a button.
    static void CheckData(const std::filesystem::path& dataFolder);

    static void BuildEntry(engine::Scene& scene, const MenuScenesConfig& config);
    static void BuildHub(engine::Scene& scene, const MenuScenesConfig& config);
    static void BuildPenaltyIntro(engine::Scene& scene, const MenuScenesConfig& config);
};
