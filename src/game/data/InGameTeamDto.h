#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/data/AttackTactic.h"
#include "game/data/DefendTactic.h"
#include "game/data/Formation.h"
#include "game/data/InGameKitDto.h"
#include "game/data/InGamePlayerDto.h"
#include "game/data/KitDto.h"
#include "game/data/TeamDto.h"

// A team as a match reads it, built once per match from the chosen team record, kit, tactics and
// formation template.
class InGameTeamDto {
public:
    using PlayerList = std::vector<std::shared_ptr<InGamePlayerDto>>;

    // Copies the takers, names and icon of `teamDto`, keeps the three resolved objects, builds the kit
    // (which records its shirt name for the tint, see InGameKitDto) and converts every player in order.
    // A missing team or kit is a configuration fault and throws std::invalid_argument.
    InGameTeamDto(std::shared_ptr<::AttackTactic> attackTactic, std::shared_ptr<::DefendTactic> defendTactic,
                  ::Formation* formation, const std::shared_ptr<KitDto>& kitDto,
                  const std::shared_ptr<TeamDto>& teamDto);

    int LeftSideCornerKickTaker() const { return _leftSideCornerKickTaker; }
    void SetLeftSideCornerKickTaker(int value) { _leftSideCornerKickTaker = value; }
    int LeftSideThrowInTake() const { return _leftSideThrowInTake; }
    void SetLeftSideThrowInTake(int value) { _leftSideThrowInTake = value; }
    int RightSideCornerKickTaker() const { return _rightSideCornerKickTaker; }
    void SetRightSideCornerKickTaker(int value) { _rightSideCornerKickTaker = value; }
    int RightSideThrowInTake() const { return _rightSideThrowInTake; }
    void SetRightSideThrowInTake(int value) { _rightSideThrowInTake = value; }
    const std::string& Name() const { return _name; }
    void SetName(std::string value) { _name = std::move(value); }
    const std::string& ShortName() const { return _shortName; }
    void SetShortName(std::string value) { _shortName = std::move(value); }
    const std::string& Icon() const { return _icon; }
    void SetIcon(std::string value) { _icon = std::move(value); }
    const std::shared_ptr<::AttackTactic>& AttackTactic() const { return _attackTactic; }
    void SetAttackTactic(std::shared_ptr<::AttackTactic> value) { _attackTactic = std::move(value); }
    const std::shared_ptr<::DefendTactic>& DefendTactic() const { return _defendTactic; }
    void SetDefendTactic(std::shared_ptr<::DefendTactic> value) { _defendTactic = std::move(value); }
    // The formation template; the team builds its own copy of it for the match.
    ::Formation* Formation() const { return _formation.Get(); }
    void SetFormation(::Formation* value) { _formation = value; }
    const std::shared_ptr<InGameKitDto>& Kit() const { return _kit; }
    void SetKit(std::shared_ptr<InGameKitDto> value) { _kit = std::move(value); }
    PlayerList& Players() { return _players; }
    const PlayerList& Players() const { return _players; }
    void SetPlayers(PlayerList value) { _players = std::move(value); }

private:
    int _leftSideCornerKickTaker = 0;
    int _leftSideThrowInTake = 0;
    int _rightSideCornerKickTaker = 0;
    int _rightSideThrowInTake = 0;
    std::string _name;
    std::string _shortName;
    std::string _icon;
    std::shared_ptr<::AttackTactic> _attackTactic;
    std::shared_ptr<::DefendTactic> _defendTactic;
    engine::Ref<::Formation> _formation;
    std::shared_ptr<InGameKitDto> _kit;
    PlayerList _players;
};
