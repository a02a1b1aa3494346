#pragma once
#include <array>
#include <memory>
#include <vector>

#include "game/data/FormationTemplate.h"
#include "match/entities/PitchRegions.h"
#include "scenes/GoalBuilder.h"
#include "scenes/MatchSceneLayout.h"

namespace engine {
class AnimatorController;
class GameObject;
class Transform;
} // namespace engine

namespace national {
class RosterTable;
}
class Player;
class SupportSpot;
class Team;

struct SideSpec {
    int side = 0; // 0 home (defends z = -45), 1 away
    bool userControlled = false;
    std::shared_ptr<const engine::AnimatorController> inFieldController;
    std::shared_ptr<const engine::AnimatorController> goalKeeperController;
    const std::vector<FormationTemplate>* formations = nullptr;
    std::shared_ptr<const national::RosterTable> rosters; // for the players' name labels
};

struct SideParts {
    engine::GameObject* side = nullptr; // turns with RootTeam when the sides change ends
    Team* team = nullptr;
    GoalEndParts end;
    // Goalkeeper first, then "InFieldPlayer (1)" to "InFieldPlayer (10)".
    std::array<Player*, MatchSceneLayout::PlayersPerSide> players{};
    std::vector<SupportSpot*> supportSpots;
    PitchRegions regions;
};

// One side under RootTeam: the end it defends (GoalBuilder) and its team, built inactive for the
// match manager to initialise and switch on. Below the team: RootPlayers with the eleven players
// standing on their kick-off spots, RootFormations with the formation templates, the support spots
// over the attacking half (switched off until the team attacks or defends), the kick-off direction,
// the corner spots at the opponent's line, the goal-kick spots and the two corner-kick regions.
// Everything the team refers to is wired here except its opponent.
class SideBuilder {
public:
    static SideParts Build(engine::Transform& rootTeam, const SideSpec& spec);
};
