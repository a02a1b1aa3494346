/*
 * Initialises teams with fixed rows of tuning values and adds players to them by hand.
 * AddTeamPlayer reads most of its settings back from the team, so one of the Init helpers should
 * run first.
 */
#include "support/TestTeams.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/data/InGameTeamDto.h"
#include "match/entities/Team.h"
#include "match/entities/TeamPlayer.h"
#include "support/SceneObjects.h"

namespace scenetest {

void InitWithEasyUserRow(Team& team, float aiTick, const std::shared_ptr<InGameTeamDto>& data) {
    team.Init(/*aiUpdateFrequency*/ aiTick, /*tightPressFrequency*/ 0.5f, /*distancePassMax*/ 15.0f,
              /*distancePassMin*/ 5.0f, /*distanceShotValidMax*/ 30.0f, /*distanceTendGoal*/ 3.0f,
              /*distanceThreatMax*/ 1.0f, /*distanceThreatMin*/ 5.0f, /*distanceThreatTrack*/ 1.0f,
              /*distanceWonderMax*/ 15.0f, /*velocityLongPassArrive*/ 15.0f, /*velocityShortPassArrive*/ 15.0f,
              /*velocityShotArrive*/ 30.0f, /*diveSpeed*/ 4.4f, /*jogSpeed*/ 4.2f, /*jumpDistance*/ 1.1f,
              /*jumpHeight*/ 0.55f, /*power*/ 30.0f, /*reach*/ 0.55f, /*speed*/ 6.8f, data);
}

// The values follow the same order as the labelled call above. The two rows differ only in dive
// speed (4.0 against 4.4), jog speed (4.0 against 4.2), jump distance (1.0 against 1.1), jump
// height and reach (0.5 against 0.55) and speed (3.5 against 6.8).
void InitWithPlainRow(Team& team, float aiTick, const std::shared_ptr<InGameTeamDto>& data) {
    team.Init(aiTick, 0.5f, 15.0f, 5.0f, 30.0f, 3.0f, 1.0f, 5.0f, 1.0f, 15.0f, 15.0f, 15.0f, 30.0f, 4.0f, 4.0f, 1.0f,
              0.5f, 30.0f, 0.5f, 3.5f, data);
}

// The four home points are separate world objects, so moving one leaves the others alone. The
// current and kick-off points both start at the defending position.
TeamPlayer& AddTeamPlayer(Team& team, Player* player, const std::string& name, const engine::Vec3& attacking,
                          const engine::Vec3& defending, int index, const std::shared_ptr<InGameTeamDto>& data) {
    engine::Transform& attackingPoint = Point(name + " attacking", nullptr, attacking)->transform();
    engine::Transform& defendingPoint = Point(name + " defending", nullptr, defending)->transform();
    engine::Transform& currentPoint = Point(name + " current", nullptr, defending)->transform();
    engine::Transform& kickOffPoint = Point(name + " kick-off", nullptr, defending)->transform();
    team.Players.push_back(std::make_unique<TeamPlayer>(
        player, &team, &attackingPoint, &defendingPoint, &currentPoint, &kickOffPoint, team.AiUpdateFrequency(),
        team.DistancePassMax(), team.DistancePassMin(), team.DistanceShotValidMax(), team.DistanceTendGoal(),
        team.DistanceThreatMax(), team.DistanceThreatMin(), team.DistanceThreatTrack(), team.DistanceWonderMax(),
        team.VelocityLongPassArrive(), team.VelocityShortPassArrive(), team.VelocityShotArrive(), team.DiveDistance(),
        team.DiveSpeed(), team.JogSpeed(), team.JumpHeight(), team.Power(), team.Reach(), team.Speed(), index,
        team.PitchRegions(), data));
    // The list holds the player through a unique_ptr, so this reference stays valid when more
    // players are added, until its entry is removed.
    return *team.Players.back();
}

} // namespace scenetest
