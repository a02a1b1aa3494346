#pragma once
#include <string_view>

#include "common/AttackTypeEnum.h"
#include "common/DefenceTypeEnum.h"

class TeamDto;

// What the team-management screens change on the user's team record: the formation and the two
// tactics. Before the match that is all they do; during a stoppage the match takes the record's
// changes when the screen closes (ApplyTeamManagementToMatch).
namespace TeamManagement {

// The formation item's id is the formation type's name ("FourThreeThree"). Stores that type in the
// record; a name that is no formation type changes nothing, is logged as a warning and gives false.
bool ChooseFormation(TeamDto& team, std::string_view formationTypeName);

// The tactics in their declaration order (attack: Fast, Normal, Slow; defence: Deep, High, Normal):
// next goes on to the following one and from the last back to the first, previous the other way.
AttackTypeEnum NextAttackType(AttackTypeEnum type);
AttackTypeEnum PreviousAttackType(AttackTypeEnum type);
DefenceTypeEnum NextDefenceType(DefenceTypeEnum type);
DefenceTypeEnum PreviousDefenceType(DefenceTypeEnum type);

// The same, stored in the record.
void NextAttackTactic(TeamDto& team);
void PreviousAttackTactic(TeamDto& team);
void NextDefenceTactic(TeamDto& team);
void PreviousDefenceTactic(TeamDto& team);

} // namespace TeamManagement
