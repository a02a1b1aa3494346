/*
 * Builds one side of the match: goal end, team, players, formations, support spots, regions and
 * kick spots. Build lays both sides out in the same local coordinates and lets a half turn of the
 * away side's object carry it to the other end. The order matters: the goal end comes first, the
 * team object is switched off before it gains components or children, and most Team setters run
 * last, when the objects they point to exist.
 */
#include "scenes/SideBuilder.h"

#include "match/ai/team/TeamFSM.h"
#include "match/entities/CornerGoalKickTriggers.h"
#include "match/entities/Player.h"
#include "match/entities/SupportSpot.h"
#include "match/entities/Team.h"
#include "scenes/FormationTemplates.h"
#include "scenes/MatchSceneNames.h"
#include "scenes/PlayerBuilder.h"
#include "scenes/RegionMesh.h"
#include "scenes/SceneBuildTools.h"

namespace L = MatchSceneLayout;
namespace N = MatchSceneNames;
using engine::Vec3;

namespace {

template <std::size_t Columns, std::size_t Rows>
engine::GameObject* Region(const char* name, engine::Transform& team, const Vec3& centre,
                           const std::array<float, Columns>& columns, const std::array<float, Rows>& rows) {
    engine::GameObject* object = scenebuild::Child(name, &team, centre);
    auto* mesh = object->AddComponent<RegionMesh>();
    // Vertices go in row by row: columns {1, 2} and rows {5, 6} would give (1, 5), (2, 5), (1, 6),
    // (2, 6) in x and z, relative to the region's centre.
    for (float z : rows)
        for (float x : columns) mesh->vertices.push_back({x, 0.0f, z});
    return object;
}

std::vector<SupportSpot*> BuildSupportSpots(engine::GameObject& parent) {
    std::vector<SupportSpot*> spots;
    int number = 1;
    for (float z : L::SupportSpotRows)
        for (float x : L::SupportSpotColumns) {
            // Numbers start at 1 and run on across the rows in the order of the returned list, so
            // spot n is at index n - 1.
            auto* spot = scenebuild::Child("SupportSpot (" + std::to_string(number++) + ")", &parent.transform(),
                                           {x, 0.0f, z});
            spots.push_back(spot->AddComponent<SupportSpot>());
        }
    return spots;
}

// Players stand on their kick-off spots of the first formation of the table until the team places
// them itself.
Vec3 StartSpot(const std::vector<FormationTemplate>* formations, std::size_t index) {
    // No table, or an empty one, puts everyone at the origin and keeps front() off an empty
    // vector. Otherwise kickOff needs an entry for each index passed in.
    if (!formations || formations->empty()) return {0, 0, 0};
    return formations->front().kickOff[index];
}

} // namespace

SideParts SideBuilder::Build(engine::Transform& rootTeam, const SideSpec& spec) {
    SideParts parts;
    const bool home = spec.side == 0;
    // Half a turn about y takes local (x, z) to (-x, -z), so what lies at z = -45 for the home
    // side lies at z = 45 for the away side.
    parts.side = scenebuild::Child(home ? N::HomeSide : N::AwaySide, &rootTeam, {0, 0, 0}, home ? 0.0f : 180.0f);
    engine::Transform& side = parts.side->transform();
    parts.end = GoalBuilder::Build(side);

    engine::GameObject* teamObject = scenebuild::Child(home ? N::HomeTeam : N::AwayTeam, &side);
    teamObject->SetActive(false);
    engine::Transform& team = teamObject->transform();
    parts.team = teamObject->AddComponent<Team>();
    teamObject->AddComponent<TeamFSM>();
    // The goal end was built before the team existed, so its owner is filled in here.
    parts.end.goalLine->SetOwner(parts.team);

    engine::Transform& rootPlayers = *scenebuild::Point(N::RootPlayers, &team, {0, 0, 0});
    for (std::size_t i = 0; i < parts.players.size(); ++i) {
        PlayerSpec player;
        // Index 0 is the goalkeeper; index i from 1 upwards becomes "InFieldPlayer (i)", whose
        // number PlayerBuilder reads back for the name label.
        player.goalkeeper = i == 0;
        player.name = player.goalkeeper ? std::string(N::GoalKeeper) : N::InFieldPlayer(static_cast<int>(i));
        player.side = spec.side;
        player.userControlled = spec.userControlled;
        player.controller = player.goalkeeper ? spec.goalKeeperController : spec.inFieldController;
        player.rosters = spec.rosters;
        parts.players[i] = PlayerBuilder::Build(rootPlayers, player);
        parts.players[i]->transform().SetLocalPosition(StartSpot(spec.formations, i));
    }

    engine::Transform& rootFormations = *scenebuild::Point(N::RootFormations, &team, {0, 0, 0});
    // Without a table the root stays empty but is still handed to the team below.
    if (spec.formations) FormationTemplates::Create(rootFormations, *spec.formations);

    engine::GameObject* spotsParent = scenebuild::Child(N::PlayerSupportSpots, &team);
    parts.supportSpots = BuildSupportSpots(*spotsParent);
    spotsParent->SetActive(false);

    parts.regions.CornerKickDefendRegion = Region(N::CornerKickDefendRegion, team, L::CornerKickDefendRegionCentre,
                                                  L::CornerKickDefendColumns, L::CornerKickDefendRows);
    parts.regions.CornerKickSupportRegion = Region(N::CornerKickSupportRegion, team, L::CornerKickSupportRegionCentre,
                                                   L::CornerKickSupportColumns, L::CornerKickSupportRows);

    Team& t = *parts.team;
    t.SetIsUserControlled(spec.userControlled);
    t.SetGoal(parts.end.goal);
    t.SetCornerGoalKickTriggers(parts.end.goalLine);
    t.SetPitchRegions(parts.regions);
    t.SetRootPlayers(&rootPlayers);
    t.SetRootFormations(&rootFormations);
    // The team gets the parent object, not the list, so one switch covers all the spots.
    t.SetPlayerSupportSpots(spotsParent);
    t.SetKickOffRefDirection(scenebuild::Point(N::KickOffRefDirection, &team, {0, 0, 0}));
    t.SetLeftSideCornerKickSpot(scenebuild::Point(N::LeftCornerKickSpot, &team, L::LeftCornerKickSpot));
    t.SetRightSideCornerKickSpot(scenebuild::Point(N::RightCornerKickSpot, &team, L::RightCornerKickSpot));
    t.SetLeftSideGoalKickSpot(scenebuild::Point(N::LeftGoalKickSpot, &team, L::LeftGoalKickSpot));
    t.SetRightSideGoalKickSpot(scenebuild::Point(N::RightGoalKickSpot, &team, L::RightGoalKickSpot));
    return parts;
}
