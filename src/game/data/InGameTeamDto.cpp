/*
 * Assembles a match team in its constructor: it keeps the tactics and formation it is given, and
 * builds new kit and player records from the team's data.
 */
#include "game/data/InGameTeamDto.h"

#include <stdexcept>

InGameTeamDto::InGameTeamDto(std::shared_ptr<::AttackTactic> attackTactic,
                             std::shared_ptr<::DefendTactic> defendTactic, ::Formation* formation,
                             const std::shared_ptr<KitDto>& kitDto, const std::shared_ptr<TeamDto>& teamDto)
    : _attackTactic(std::move(attackTactic)), _defendTactic(std::move(defendTactic)), _formation(formation) {
    // The team is checked first because the kit's message uses its name. Both checks come before
    // the kit is built, so a refused team leaves the stored kit counter untouched.
    if (!teamDto) throw std::invalid_argument("InGameTeamDto: no team record to build the match team from");
    if (!kitDto) throw std::invalid_argument("InGameTeamDto: team " + teamDto->Name() + " has no kit at the chosen index");
    _leftSideCornerKickTaker = teamDto->LeftSideCornerKickTaker();
    _leftSideThrowInTake = teamDto->LeftSideThrowInTake();
    _rightSideCornerKickTaker = teamDto->RightSideCornerKickTaker();
    _rightSideThrowInTake = teamDto->RightSideThrowInTake();
    _name = teamDto->Name();
    _shortName = teamDto->ShortName();
    _icon = teamDto->Icon();
    _kit = std::make_shared<InGameKitDto>(*kitDto);
    _players.reserve(teamDto->Players().size());
    // An empty slot becomes a default record, so later players keep their index.
    for (const auto& player : teamDto->Players())
        _players.push_back(player ? std::make_shared<InGamePlayerDto>(*player) : std::make_shared<InGamePlayerDto>());
}
