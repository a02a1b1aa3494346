/*
 * Building a team player runs in a fixed order: the match-day record is checked and looked up, the
 * player is initialised from it, and the four formation points are stored last. Most tuning values
 * pass straight through from the caller, while forward runs, long balls and pressing come from the
 * team's tactics. The points are kept as plain pointers, so their transforms must outlive any use
 * made through this object.
 */
#include "match/entities/TeamPlayer.h"

#include <stdexcept>
#include <string>

#include "game/data/InGameTeamDto.h"
#include "match/entities/PitchRegions.h"
#include "match/entities/Player.h"
#include "match/entities/Team.h"

namespace {

// A null entry counts as missing, so the caller gets a usable record or an exception. With eleven
// entries, index 10 is the last accepted; 11 and -1 throw. The null test comes last because it
// indexes the list.
std::shared_ptr<InGamePlayerDto> PlayerRecord(const InGameTeamDto& teamDto, int playerIndex) {
    const auto& players = teamDto.Players();
    if (playerIndex < 0 || static_cast<std::size_t>(playerIndex) >= players.size() || !players[playerIndex])
        throw std::out_of_range("team \"" + teamDto.Name() + "\" has no player record at index " +
                                std::to_string(playerIndex) + " (it lists " + std::to_string(players.size()) +
                                ")");
    return players[static_cast<std::size_t>(playerIndex)];
}

} // namespace

TeamPlayer::TeamPlayer(class Player* player, Team* team, engine::Transform* attackingHomePosition,
                       engine::Transform* defendingHomePosition, engine::Transform* currentPlayerHomePosition,
                       engine::Transform* kickOffHomePosition, float aiUpdateFrequency, float distancePassMax,
                       float distancePassMin, float distanceShotValidMax, float distanceTendGoal,
                       float distanceThreatMax, float distanceThreatMin, float distanceThreatTrack,
                       float distanceWonderMax, float velocityLongPassArrive, float velocityShortPassArrive,
                       float velocityShotArrive, float diveDistance, float diveSpeed, float jogSpeed,
                       float jumpHeight, float power, float reach, float speed, int playerIndex,
                       const PitchRegions& pitchRegions, const std::shared_ptr<InGameTeamDto>& teamDto)
    : Player(player) {
    if (!teamDto) throw std::invalid_argument("a team player needs the match-day team record");
    // Looked up before Init, so a bad index throws while the player is still untouched.
    std::shared_ptr<InGamePlayerDto> record = PlayerRecord(*teamDto, playerIndex);
    // Nearly all arguments are floats matched by position, so a swapped pair would still compile.
    player->Init(aiUpdateFrequency, distancePassMax, distancePassMin, distanceShotValidMax, distanceTendGoal,
                 distanceThreatMax, distanceThreatMin, distanceThreatTrack, distanceWonderMax, velocityLongPassArrive,
                 velocityShortPassArrive, velocityShotArrive, diveDistance, diveSpeed, jogSpeed, jumpHeight,
                 teamDto->AttackTactic()->ForwardRunProbability(), teamDto->AttackTactic()->LongBallProbability(),
                 teamDto->DefendTactic()->TightPressFrequency(), power, reach, speed, pitchRegions, teamDto->Kit(),
                 record, team);

    AttackingHomePosition = attackingHomePosition;
    DefendingHomePosition = defendingHomePosition;
    CurrentHomePosition = currentPlayerHomePosition;
    KickOffHomePosition = kickOffHomePosition;
    player->SetHomePosition(currentPlayerHomePosition);
}
