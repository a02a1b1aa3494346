/*
 * Carries an edited team record over to a team that is already playing. The formation is swapped
 * and the tactics are set first, because the pass over the players then reads points from the new
 * formation and values from the team's tactics. The substitutes are rebuilt last. Each step copes
 * on its own with what it lacks, so a failed formation change does not hold back tactics or
 * ratings.
 */
#include "game/matchday/TeamManagementInMatch.h"

#include <memory>
#include <string>

#include "common/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/data/AttackTactic.h"
#include "game/data/DefendTactic.h"
#include "game/data/Formation.h"
#include "game/data/FormationManager.h"
#include "game/data/InGamePlayerDto.h"
#include "game/data/InGameTeamDto.h"
#include "game/data/PlayerDto.h"
#include "game/data/TeamDto.h"
#include "game/data/files/GameData.h"
#include "game/matchday/MatchDaySetup.h"
#include "match/entities/Player.h"
#include "match/entities/Team.h"
#include "match/entities/TeamPlayer.h"
#include "scenes/FormationTemplates.h"

namespace {

// Also the squad index of the first substitute.
constexpr std::size_t kFirstElevenCount = 11;

void Warn(const std::string& problem) { engine::Debug::LogWarning("team management: " + problem); }

// The templates under the team's own formation root come first, and the shared FormationManager is
// asked only when they lack the type. Gives null when neither has it or there is no manager.
const Formation* TemplateOf(const Team& team, FormationTypeEnum type) {
    if (const engine::Transform* root = team.RootFormations())
        if (const Formation* found = FormationTemplates::Find(*root, type)) return found;
    const FormationManager* manager = FormationManager::Instance();
    return manager ? manager->GetFormation(type) : nullptr;
}

// MoveToFormation takes children 0 to 10 of these four roots without checking, so a template with
// a missing root or too few points has to be turned down here.
bool HasPointsForEleven(const Formation& formation) {
    for (const engine::Transform* root : {formation.PositionsAttackingRoot(), formation.PositionsDefendingRoot(),
                                          formation.PositionsCurrentHomeRoot(), formation.PositionsKickOffRoot()})
        if (!root || root->childCount() < static_cast<int>(kFirstElevenCount)) return false;
    return true;
}

// Returns the new live formation, or null when nothing was changed, which tells the caller to
// leave the players' points alone. After a success the players must go through MoveToFormation,
// since points belonging to the old formation go with it.
Formation* ReplaceFormation(Team& team, FormationTypeEnum type) {
    engine::Transform* root = team.RootFormations();
    const Formation* source = TemplateOf(team, type);
    if (!root || !source || !HasPointsForEleven(*source)) {
        Warn("no usable formation \"" + std::string(EnumName(type)) + "\"; the team keeps its formation");
        return nullptr;
    }
    // Destroyed only once the replacement has passed the checks above, so a refusal leaves the
    // team with a working formation.
    if (Formation* old = team.Formation()) engine::Destroy(&old->gameObject());
    Formation* formation = FormationManager::Instantiate(*source, root);
    engine::Transform& placed = formation->transform();
    // Lines the copy up with the root, whatever placement the template had.
    placed.SetLocalPosition(engine::Vector3::zero);
    placed.SetRotation(root->rotation());
    formation->gameObject().SetActive(true);
    team.SetFormation(formation);
    // The team data is handed the template, while the team itself holds the placed copy.
    if (const auto& teamData = team.TeamData()) teamData->SetFormation(const_cast<Formation*>(source));
    return formation;
}

// The two tactics are looked up separately, so one missing from the tables does not stop the other
// from being set. Must run before TakeTacticValues, which reads them back from the team data.
void SetTactics(Team& team, const TeamDto& userTeam, const GameData& data) {
    const std::shared_ptr<InGameTeamDto>& teamData = team.TeamData();
    if (!teamData) return;
    if (auto attack = MatchDaySetup::GetTeamAttackTactic(data, userTeam.AttackType()))
        teamData->SetAttackTactic(std::move(attack));
    else
        Warn("no attack tactic \"" + std::string(EnumName(userTeam.AttackType())) + "\"; the team keeps its own");
    if (auto defence = MatchDaySetup::GetTeamDefenceTactic(data, userTeam.DefenceType()))
        teamData->SetDefendTactic(std::move(defence));
    else
        Warn("no defence tactic \"" + std::string(EnumName(userTeam.DefenceType())) + "\"; the team keeps its own");
}

// The index must be below the child count of all four roots; HasPointsForEleven vouches for 0 to
// 10. The home region is set from the current-home point, so that assignment has to come first.
void MoveToFormation(TeamPlayer& teamPlayer, const Formation& formation, int index) {
    teamPlayer.AttackingHomePosition = formation.PositionsAttackingRoot()->GetChild(index);
    teamPlayer.DefendingHomePosition = formation.PositionsDefendingRoot()->GetChild(index);
    teamPlayer.CurrentHomePosition = formation.PositionsCurrentHomeRoot()->GetChild(index);
    teamPlayer.KickOffHomePosition = formation.PositionsKickOffRoot()->GetChild(index);
    teamPlayer.Player->SetHomePosition(teamPlayer.CurrentHomePosition);
}

// Stores the raw ratings and then derives the effective values the record's ratings lead to. The
// record's jump distance serves as the dive distance in both places.
void TakeRatings(Player& player, const Team& team, const PlayerDto& ratings) {
    player.SetAccuracy(ratings.Accuracy());
    player.SetCanJoinCornerKick(ratings.CanJoinCornerKick());
    player.SetDiveDistance(ratings.JumpDistance());
    player.SetDiveSpeed(ratings.DiveSpeed());
    player.SetGoalKeeping(ratings.GoalKeeping());
    player.SetJumpHeight(ratings.JumpHeight());
    player.SetPower(ratings.Power());
    player.SetReach(ratings.Reach());
    player.SetSpeed(ratings.Speed());
    player.SetTackling(ratings.Tackling());

    // These start from the team's values and the player's rotation speed, not from the previous
    // effective values, so applying the same record twice does not compound.
    player.ActuaDiveDistance = team.DiveDistance() * ratings.JumpDistance();
    player.ActualDiveSpeed = team.DiveSpeed() * ratings.DiveSpeed();
    player.ActuaJumpHeight = team.JumpHeight() * ratings.JumpHeight();
    player.ActualPower = team.Power() * ratings.Power();
    player.ActualReach = team.Reach() * ratings.Reach();
    player.ActualRotationSpeed = player.RotationSpeed() * ratings.Speed();
    // The rating scales only the part above jogging: with a jog speed of 4 and a team speed of 8,
    // a rating of 0.5 gives 6, and a rating of 0 still leaves 4.
    player.ActualSprintSpeed = team.JogSpeed() + (team.Speed() - team.JogSpeed()) * ratings.Speed();
}

// A tactic that is not set leaves the player's matching frequencies as they were.
void TakeTacticValues(Player& player, const InGameTeamDto& teamData) {
    if (const auto& attack = teamData.AttackTactic()) {
        player.ForwardRunFrequency = attack->ForwardRunProbability();
        player.LongBallFrequency = attack->LongBallProbability();
    }
    if (const auto& defence = teamData.DefendTactic()) player.SetTightPressFrequency(defence->TightPressFrequency());
}

} // namespace

void ApplyTeamManagementToMatch(Team& homeTeam, const TeamDto& userTeam, const GameData& data) {
    const Formation* formation = ReplaceFormation(homeTeam, userTeam.FormationType());
    SetTactics(homeTeam, userTeam, data);

    const auto& squad = userTeam.Players();
    for (std::size_t index = 0; index < homeTeam.Players.size(); ++index) {
        TeamPlayer* teamPlayer = homeTeam.Players[index].get();
        // Empty places are skipped, but the index still counts them, so the others keep their own
        // point and record.
        if (!teamPlayer || !teamPlayer->Player) continue;
        if (formation) MoveToFormation(*teamPlayer, *formation, static_cast<int>(index));
        if (index < squad.size() && squad[index])
            TakeRatings(*teamPlayer->Player, homeTeam, *squad[index]);
        else
            Warn("the team record has no player " + std::to_string(index) + "; he keeps his ratings");
        // Outside the ratings check on purpose of order: a player without a record still follows
        // the new tactics.
        if (homeTeam.TeamData()) TakeTacticValues(*teamPlayer->Player, *homeTeam.TeamData());
    }

    // Emptied first so that closing the screen again does not list anyone twice. A record of 18
    // players without gaps gives 7 substitutes, and one of 11 or fewer gives none.
    homeTeam.Substitues.clear();
    for (std::size_t index = kFirstElevenCount; index < squad.size(); ++index)
        if (squad[index])
            homeTeam.Substitues.push_back(std::make_shared<InGamePlayerDto>(InGamePlayerDto::RatingsOf(*squad[index])));
}
