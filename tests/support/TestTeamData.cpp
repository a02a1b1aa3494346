/*
 * Makes squads, kits and team records in memory, with fixed values so that tests don't depend on
 * data files. MakeShortPassingTeamData combines the other two functions with a pair of tactics.
 */
#include "support/TestTeamData.h"

#include "game/data/AttackTactic.h"
#include "game/data/DefendTactic.h"
#include "game/data/InGameTeamDto.h"
#include "game/data/KitDto.h"
#include "game/data/PlayerDto.h"
#include "game/data/TeamDto.h"

namespace scenetest {

// The index counts from 0 but shirts from 1: size 11 with prefix "A" gives last names "A0" to
// "A10" and shirts "1" to "11". A size of zero or less gives a squad with no players.
std::shared_ptr<TeamDto> MakeSquad(const std::string& name, int size, const std::string& lastnamePrefix) {
    auto team = std::make_shared<TeamDto>();
    team->SetName(name);
    for (int i = 0; i < size; ++i) {
        auto player = std::make_shared<PlayerDto>();
        player->SetFirstname("Player");
        player->SetLastname(lastnamePrefix + std::to_string(i));
        player->SetKitNumber(std::to_string(i + 1));
        player->SetAccuracy(1.0f);
        player->SetDiveSpeed(1.0f);
        player->SetGoalKeeping(1.0f);
        player->SetJumpDistance(1.0f);
        player->SetJumpHeight(1.0f);
        player->SetPower(1.0f);
        player->SetReach(1.0f);
        player->SetSpeed(1.0f);
        player->SetTackling(1.0f);
        team->Players().push_back(player);
    }
    return team;
}

std::shared_ptr<KitDto> MakePlainKit() {
    auto kit = std::make_shared<KitDto>();
    kit->SetName("Kit");
    kit->SetInFieldPlayerKit("GreyKit");
    kit->SetGoalKeeperKit("GreenKit");
    return kit;
}

std::shared_ptr<InGameTeamDto> MakeShortPassingTeamData(const std::string& name, int squadSize) {
    auto attack = std::make_shared<AttackTactic>();
    // Only these two attack values are set; the rest of the attack tactic and the whole defend
    // tactic keep their defaults.
    attack->SetLongBallProbability(0.0f);
    attack->SetForwardRunProbability(0.5f);
    auto defend = std::make_shared<DefendTactic>();
    return std::make_shared<InGameTeamDto>(attack, defend, nullptr, MakePlainKit(), MakeSquad(name, squadSize));
}

} // namespace scenetest
