/*
 * Gathers what the game knows of one team: names and icon, formation and tactics, set-piece
 * takers, kits and players. The accessors check nothing. Kits and players are held through shared
 * pointers, so copying a team copies the two lists but both copies still refer to the same kit and
 * player objects.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "common/AttackTypeEnum.h"
#include "common/DefenceTypeEnum.h"
#include "common/FormationTypeEnum.h"
#include "game/data/KitDto.h"
#include "game/data/PlayerDto.h"

// A team of the team table. Players 0 to 10 are the starting eleven in formation order (0 the
// goalkeeper, 10 the kick-off taker); the rest are substitutes. The taker fields are indices into the
// player list. The menus change formation and tactics in place, so every holder sees the change.
class TeamDto {
public:
    using KitList = std::vector<std::shared_ptr<KitDto>>;
    using PlayerList = std::vector<std::shared_ptr<PlayerDto>>;

    // A position in Players(), not a shirt number. The setter does not compare it with the list,
    // so the caller must keep it from 0 to the player count minus one.
    int LeftSideCornerKickTaker() const { return _leftSideCornerKickTaker; }
    void SetLeftSideCornerKickTaker(int value) { _leftSideCornerKickTaker = value; }
    int LeftSideThrowInTake() const { return _leftSideThrowInTaker; }
    void SetLeftSideThrowInTake(int value) { _leftSideThrowInTaker = value; }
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
    AttackTypeEnum AttackType() const { return _attackType; }
    void SetAttackType(AttackTypeEnum value) { _attackType = value; }
    DefenceTypeEnum DefenceType() const { return _defendType; }
    void SetDefenceType(DefenceTypeEnum value) { _defendType = value; }
    FormationTypeEnum FormationType() const { return _formationType; }
    void SetFormationType(FormationTypeEnum value) { _formationType = value; }
    KitList& Kits() { return _kits; }
    const KitList& Kits() const { return _kits; }
    void SetKits(KitList value) { _kits = std::move(value); }
    // Gives direct access to the team's own list. Reordering it also changes whom the taker
    // indices mean.
    PlayerList& Players() { return _players; }
    const PlayerList& Players() const { return _players; }
    // The taker indices stay as they were: a taker of 7 now means the eighth player of the new
    // list.
    void SetPlayers(PlayerList value) { _players = std::move(value); }

private:
    // Zero is the goalkeeper's place, so a team whose takers are never set names him for the
    // corners and throw-ins.
    int _leftSideCornerKickTaker = 0;
    int _leftSideThrowInTaker = 0;
    int _rightSideCornerKickTaker = 0;
    int _rightSideThrowInTake = 0;
    std::string _name;
    std::string _shortName;
    std::string _icon;
    AttackTypeEnum _attackType = AttackTypeEnum::Fast;
    DefenceTypeEnum _defendType = DefenceTypeEnum::Deep;
    FormationTypeEnum _formationType = FormationTypeEnum::FourFourTwo;
    KitList _kits;
    PlayerList _players;
};
