/*
 * Edits the formation and tactics of a team record. The tactic functions come in two layers: the
 * plain ones compute a neighbouring enumerator through Step, and the record ones read the current
 * type, step it and store the result.
 */
#include "game/matchday/TeamManagement.h"

#include <string>

#include "common/EnumNames.h"
#include "common/FormationTypeEnum.h"
#include "engine/core/Log.h"
#include "game/data/TeamDto.h"

namespace TeamManagement {
namespace {

// A value outside the enumeration (a damaged record) steps from the first one.
template <NamedEnum E>
E Step(E value, int step) {
    // The index arithmetic takes the enumerators to be numbered from 0 without gaps.
    const int count = static_cast<int>(EnumValueCount<E>());
    int index = static_cast<int>(value);
    if (index < 0 || index >= count) index = 0;
    // The second "+ count" is for stepping back, as % keeps the sign in C++: with three values,
    // index 0 and step -1 give -1, then 2, the last one. Index 2 and step 1 give 0.
    return static_cast<E>(((index + step) % count + count) % count);
}

} // namespace

bool ChooseFormation(TeamDto& team, std::string_view formationTypeName) {
    const std::optional<FormationTypeEnum> type = EnumFromName<FormationTypeEnum>(formationTypeName);
    // Leaves before the record is touched, so an unknown name cannot half-change it.
    if (!type) {
        engine::Debug::LogWarning("team management: \"" + std::string(formationTypeName) +
                                  "\" is not a formation; the formation stays as it was");
        return false;
    }
    team.SetFormationType(*type);
    return true;
}

AttackTypeEnum NextAttackType(AttackTypeEnum type) { return Step(type, 1); }
AttackTypeEnum PreviousAttackType(AttackTypeEnum type) { return Step(type, -1); }
DefenceTypeEnum NextDefenceType(DefenceTypeEnum type) { return Step(type, 1); }
DefenceTypeEnum PreviousDefenceType(DefenceTypeEnum type) { return Step(type, -1); }

void NextAttackTactic(TeamDto& team) { team.SetAttackType(NextAttackType(team.AttackType())); }
void PreviousAttackTactic(TeamDto& team) { team.SetAttackType(PreviousAttackType(team.AttackType())); }
void NextDefenceTactic(TeamDto& team) { team.SetDefenceType(NextDefenceType(team.DefenceType())); }
void PreviousDefenceTactic(TeamDto& team) { team.SetDefenceType(PreviousDefenceType(team.DefenceType())); }

} // namespace TeamManagement
