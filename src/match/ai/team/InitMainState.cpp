/*
 * Builds a team for the match and connects its events, then waits for the kick-off message. Enter
 * makes the formation, the eleven and the bench, wires the players and only then raises OnInit.
 * What depends on the other team comes later: its players are handed over when OnOppFinishedInit
 * arrives, and the goalkeepers are connected in Exit. A scene or record that cannot give eleven
 * players throws an exception instead of starting a match with a broken team.
 */
#include "match/ai/team/InitMainState.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/ActionUtility.h"
#include "common/PlayerTypes.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/data/Formation.h"
#include "game/data/FormationManager.h"
#include "game/data/InGameTeamDto.h"
#include "match/ai/team/KickOffMainState.h"
#include "match/ai/team/TeamStateSupport.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/entities/SupportSpot.h"
#include "match/entities/Team.h"
#include "match/entities/TeamPlayer.h"

namespace team {

namespace {

constexpr int kFirstElevenCount = 11;

// Falls back on the object's name, so a fault can be reported even when the missing team record is
// itself the fault.
std::string TeamName(const Team& team) {
    if (team.TeamData() && !team.TeamData()->Name().empty()) return team.TeamData()->Name();
    return team.gameObject().name;
}

// Never returns, which is why callers use the checked pointer straight after the test.
[[noreturn]] void SceneFault(const Team& team, const std::string& problem) {
    throw std::runtime_error("team \"" + TeamName(team) + "\" cannot line up: " + problem);
}

// A formation root must hold a point for each of the eleven.
engine::Transform& CheckedRoot(const Team& team, engine::Transform* root, const char* rootName) {
    // A null root fails just like one with ten points. Points beyond the eleventh are allowed and
    // left unused.
    if (!root || root->childCount() < kFirstElevenCount)
        SceneFault(team, std::string("its formation's ") + rootName + " root has fewer than eleven points");
    return *root;
}

// A template kept inactive under the team's formation root, for a match-day record that names none.
const Formation* TemplateUnder(const engine::Transform& rootFormations) {
    for (const engine::Transform* child : rootFormations.children()) {
        const engine::GameObject& object = child->gameObject();
        // Active children are passed over, so a formation already in play is not taken for a
        // template.
        if (object.activeSelf()) continue;
        if (const Formation* formation = object.GetComponent<Formation>()) return formation;
    }
    return nullptr;
}

} // namespace

void InitMainState::Enter() {
    BState::Enter();
    Team& team = TeamOf(*this);

    // Exit leaves this link and the one to the opponent's possession in place, so both go on
    // working in the states that follow. Only the two handlers of this class are removed.
    if (Ball* ball = TheBall()) ball->OnBallLaunched.Add<&Team::Invoke_OnBallLaunched>(&team);
    team.OnMessagedToTakeKickOff.Add<&InitMainState::HandleMessagedToTakeKickOff>(this);
    team.OnOppFinishedInit.Add<&InitMainState::HandleOppFinishedInit>(this);
    // One side's gain is the other side's loss: this link is how a team in attack learns that it
    // has to defend.
    if (Team* opponent = team.Opponent()) opponent->OnGainPossession.Add<&Team::Invoke_OnLostPossession>(&team);

    SetUpTeam(team);

    // Raised last, so that listeners find the formation and the players in place.
    ActionUtility::Invoke_Action(team.OnInit);
}

void InitMainState::Exit() {
    BState::Exit();
    Team& team = TeamOf(*this);

    // The team hears of either goalkeeper taking the ball.
    Team* opponent = team.Opponent();
    // Connected on leaving because in Enter the other team's eleven may not be built yet, and its
    // goalkeeper would be missed. The event is passed on without saying whose keeper it was; the
    // attack and defend states each set that by their own role.
    for (const Team* side : {static_cast<const Team*>(&team), static_cast<const Team*>(opponent)})
        if (side)
            if (Player* goalKeeper = side->GoalKeeper())
                goalKeeper->OnGoalKeeperGainedControlOfBall.Add<&Team::Invoke_OnGoalKeeperGainedBallControl>(&team);

    ActionUtility::Invoke_Action(team.OnInstructPlayersToWait);

    team.OnMessagedToTakeKickOff.Remove<&InitMainState::HandleMessagedToTakeKickOff>(this);
    team.OnOppFinishedInit.Remove<&InitMainState::HandleOppFinishedInit>(this);
}

void InitMainState::SetUpTeam(Team& team) {
    if (!team.TeamData()) SceneFault(team, "it has no match-day team record");
    if (!team.RootPlayers() || team.RootPlayers()->childCount() < kFirstElevenCount)
        SceneFault(team, "fewer than eleven player objects under its players' root");
    // Checked before anything is created, because BuildFirstEleven uses the component without
    // looking for null.
    for (int index = 0; index < kFirstElevenCount; ++index)
        if (!team.RootPlayers()->GetChild(index)->gameObject().GetComponent<Player>())
            SceneFault(team, "player object " + std::to_string(index) + " has no player component");

    // The order matters: BuildFirstEleven takes its points from the formation, and WirePlayers
    // walks the players that BuildFirstEleven has made.
    Formation* formation = InstantiateFormation(team);
    team.SetFormation(formation);
    BuildFirstEleven(team, *formation);

    const auto& squad = team.TeamData()->Players();
    // The squad's order decides who starts. With 18 names, indexes 0 to 10 are the eleven and 11
    // to 17 make seven substitutes; a squad of eleven or fewer leaves the bench empty.
    for (std::size_t index = kFirstElevenCount; index < squad.size(); ++index) team.Substitues.push_back(squad[index]);

    WirePlayers(team);
}

Formation* InitMainState::InstantiateFormation(Team& team) {
    engine::Transform* root = team.RootFormations();
    if (!root) SceneFault(team, "it has no formations root");
    // The record's own formation comes first, and the template under the root is used only when
    // the record names none.
    const Formation* source = team.TeamData()->Formation();
    if (!source) source = TemplateUnder(*root);
    if (!source) SceneFault(team, "its match-day record names no formation and none is kept under its formations root");

    // The team plays with a copy, so moving its formation about during the match leaves the source
    // as it was.
    Formation* formation = FormationManager::Instantiate(*source, root);
    engine::Transform& placed = formation->transform();
    // Only the rotation follows the formations root; the position is the origin wherever that root
    // stands.
    placed.SetPosition(engine::Vector3::zero);
    placed.SetRotation(root->rotation());
    // Needed because a copy of an inactive template would otherwise stay inactive.
    formation->gameObject().SetActive(true);
    return formation;
}

void InitMainState::BuildFirstEleven(Team& team, Formation& formation) {
    // The four roots are checked before the first player is built, so a faulty formation cannot
    // leave a half-filled team.
    engine::Transform& attacking = CheckedRoot(team, formation.PositionsAttackingRoot(), "attacking");
    engine::Transform& defending = CheckedRoot(team, formation.PositionsDefendingRoot(), "defending");
    engine::Transform& currentHome = CheckedRoot(team, formation.PositionsCurrentHomeRoot(), "current home");
    engine::Transform& kickOff = CheckedRoot(team, formation.PositionsKickOffRoot(), "kick-off");

    // The child order ties everything together: index 3 joins the fourth player object to the
    // fourth point of each of the four roots. Reordering the children of one root alone would give
    // players the wrong places.
    for (int index = 0; index < kFirstElevenCount; ++index) {
        Player* player = team.RootPlayers()->GetChild(index)->gameObject().GetComponent<Player>();
        team.Players.push_back(std::make_unique<TeamPlayer>(
            player, &team, attacking.GetChild(index), defending.GetChild(index), currentHome.GetChild(index),
            kickOff.GetChild(index), team.AiUpdateFrequency(), team.DistancePassMax(), team.DistancePassMin(),
            team.DistanceShotValidMax(), team.DistanceTendGoal(), team.DistanceThreatMax(), team.DistanceThreatMin(),
            team.DistanceThreatTrack(), team.DistanceWonderMax(), team.VelocityLongPassArrive(),
            team.VelocityShortPassArrive(), team.VelocityShotArrive(), team.DiveDistance(), team.DiveSpeed(),
            team.JogSpeed(), team.JumpHeight(), team.Power(), team.Reach(), team.Speed(), index, team.PitchRegions(),
            team.TeamData()));
        player->gameObject().SetActive(true);
    }
}

void InitMainState::WirePlayers(Team& team) {
    Team* opponent = team.Opponent();
    // Stays null for a team without an opponent, and the players are then given a null goal.
    Goal* oppGoal = opponent ? opponent->Goal() : nullptr;
    // Every spot below the parent, whether or not the spots are switched on at the moment: the team
    // switches them on and off as it attacks and defends.
    std::vector<SupportSpot*> supportSpots;
    if (engine::GameObject* spotsRoot = team.PlayerSupportSpots())
        supportSpots = spotsRoot->GetComponentsInChildren<SupportSpot>(true);
    std::vector<Player*> members;
    members.reserve(team.Players.size());
    // The list holds the whole eleven, so each player also finds himself among his team members.
    for (const auto& teamPlayer : team.Players) members.push_back(teamPlayer->Player);

    for (const auto& teamPlayer : team.Players) {
        Player* player = teamPlayer->Player;
        player->SetOppGoal(oppGoal);
        player->SetPlayerSupportSpots(supportSpots);
        player->SetTeamGoal(team.Goal());
        player->SetTeamMembers(members);
    }
    // The team's events fan out to the players from here on. These links point at the player
    // objects and are not removed in this class, so those objects must live as long as the team
    // raises events.
    for (const auto& teamPlayer : team.Players)
        team.OnDefendCornerKick.Add<&Player::Invoke_OnInstructedToDefendCornerKick>(teamPlayer->Player);
    for (const auto& teamPlayer : team.Players)
        team.OnGainPossession.Add<&Player::Invoke_OnTeamGainedPossession>(teamPlayer->Player);
    for (const auto& teamPlayer : team.Players)
        team.OnLostPossession.Add<&Player::Invoke_OnTeamLostControl>(teamPlayer->Player);
    for (const auto& teamPlayer : team.Players)
        team.OnAttackCornerKick.Add<&Player::Invoke_OnInstructedToSupportCornerKick>(teamPlayer->Player);
    for (const auto& teamPlayer : team.Players)
        team.OnInstructPlayersToWait.Add<&Player::Invoke_OnInstructedToWait>(teamPlayer->Player);

    // The goalkeeper listens to the ball itself and not to a team, so he hears of a shot whoever
    // took it.
    if (Ball* ball = TheBall())
        if (Player* goalKeeper = team.GoalKeeper()) ball->OnBallShot.Add<&Player::Invoke_OnShotTaken>(goalKeeper);

    for (const auto& teamPlayer : team.Players)
        teamPlayer->Player->OnChaseBall.Add<&Team::Invoke_OnPlayerChaseBall>(&team);
    // The way back from player to team: a player who controls the ball makes the whole team gain
    // possession, and through the link made in Enter the opponent loses it.
    for (const auto& teamPlayer : team.Players)
        teamPlayer->Player->OnControlBall.Add<&Team::Invoke_OnGainPossession>(&team);
    for (const auto& teamPlayer : team.Players) teamPlayer->Player->SetIsUserControlled(team.IsUserControlled());
}

void InitMainState::HandleMessagedToTakeKickOff() { Machine()->ChangeState<KickOffMainState>(); }

// Waits for the other team's message because its player list is empty until its own set-up has
// run. The pointers are copied, so a later change to that list does not reach the players by
// itself.
void InitMainState::HandleOppFinishedInit() {
    Team& team = TeamOf(*this);
    const Team* opponent = team.Opponent();
    if (!opponent) return;
    std::vector<Player*> opponents;
    opponents.reserve(opponent->Players.size());
    for (const auto& teamPlayer : opponent->Players) opponents.push_back(teamPlayer->Player);
    for (const auto& teamPlayer : team.Players) teamPlayer->Player->SetOppositionMembers(opponents);
}

} // namespace team
