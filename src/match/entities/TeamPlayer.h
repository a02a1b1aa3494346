#pragma once
#include <memory>

class InGameTeamDto;
class Player;
class Team;
struct PitchRegions;

namespace engine {
class Transform;
}

// A player of the side with its four points in the team's formation. The current home position is
// the one the player's states steer to; the team slides it between the defending and the attacking
// point as the ball moves.
class TeamPlayer {
public:
    // Initialises the player with the team's difficulty values, its own record (entry `playerIndex`
    // of the team's players) and the team's tactics and kit, and makes the current home position the
    // player's home. A team record without that entry is a configuration fault and throws
    // std::out_of_range naming the team and the index.
    TeamPlayer(class Player* player, Team* team, engine::Transform* attackingHomePosition,
               engine::Transform* defendingHomePosition, engine::Transform* currentPlayerHomePosition,
               engine::Transform* kickOffHomePosition, float aiUpdateFrequency, float distancePassMax,
               float distancePassMin, float distanceShotValidMax, float distanceTendGoal, float distanceThreatMax,
               float distanceThreatMin, float distanceThreatTrack, float distanceWonderMax,
               float velocityLongPassArrive, float velocityShortPassArrive, float velocityShotArrive,
               float diveDistance, float diveSpeed, float jogSpeed, float jumpHeight, float power, float reach,
               float speed, int playerIndex, const PitchRegions& pitchRegions,
               const std::shared_ptr<InGameTeamDto>& teamDto);

    class Player* Player = nullptr;
    engine::Transform* AttackingHomePosition = nullptr;
    engine::Transform* DefendingHomePosition = nullptr;
    engine::Transform* CurrentHomePosition = nullptr;
    engine::Transform* KickOffHomePosition = nullptr;
};
