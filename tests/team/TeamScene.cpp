/*
 * Builds the small match the team tests run in. The constructor creates goals, ball, teams and
 * pitch and links them while the teams and the pitch are still inactive; tests then add players
 * and support spots, and Start introduces the two sides to each other and runs the first frame.
 * Start therefore belongs after the last AddPlayer. The pointers handed out belong to the engine's
 * scene, and only the team data is shared with the tests.
 */
#include "TeamScene.h"

#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"
#include "game/data/AttackTactic.h"
#include "game/data/DefendTactic.h"
#include "game/data/InGameTeamDto.h"
#include "match/ai/goalkeeper/GoalKeeperFSM.h"
#include "match/entities/Ball.h"
#include "match/entities/Goal.h"
#include "match/entities/Pitch.h"
#include "match/entities/SupportSpot.h"
#include "match/entities/Team.h"
#include "support/InFieldPlayerObject.h"
#include "support/SceneObjects.h"
#include "support/TestTeamData.h"
#include "support/TestTeams.h"

namespace {

// AddPlayer numbers records from 0, so sixteen records serve players 0 to 15 of a team.
constexpr int kSquadSize = 16;

// Makes new tactic objects on each call, so a test that changes the home side's tactics leaves the
// away side's alone.
std::shared_ptr<InGameTeamDto> MakeTeamData(const std::string& name) {
    auto attack = std::make_shared<AttackTactic>();
    auto defend = std::make_shared<DefendTactic>();
    return std::make_shared<InGameTeamDto>(attack, defend, nullptr, scenetest::MakePlainKit(),
                                           scenetest::MakeSquad(name, kSquadSize));
}

engine::GameObject* Point(const std::string& name, const engine::Vec3& position) {
    return scenetest::Point(name, nullptr, position);
}

} // namespace

TeamScene::TeamScene() {
    // Each goal faces into the pitch.
    homeGoal = Point("HomeGoal", {0, 0, -45})->AddComponent<Goal>();
    // Half a turn about the vertical axis makes this goal look along -z. The home goal needs no
    // rotation, as it already looks along +z.
    engine::GameObject* awayGoalObject = Point("AwayGoal", {0, 0, 45});
    awayGoalObject->transform().SetRotation(engine::Quaternion::Euler(0, 180, 0));
    awayGoal = awayGoalObject->AddComponent<Goal>();

    ball = engine::GameObject::Create("Ball")->AddComponent<Ball>();

    // Both teams come back inactive and are switched on only once each knows its opponent, so
    // neither comes alive half linked.
    home = MakeTeam("Home", homeGoal, homeData);
    away = MakeTeam("Away", awayGoal, awayData);
    home->SetOpponent(away);
    away->SetOpponent(home);
    home->gameObject().SetActive(true);
    away->gameObject().SetActive(true);

    engine::GameObject* pitchObject = engine::GameObject::Create("Pitch");
    // Inactive for the same reason: the pitch gets its teams before it starts.
    pitchObject->SetActive(false);
    pitch = pitchObject->AddComponent<Pitch>();
    pitch->SetTeams(home, away);
    pitchObject->SetActive(true);
}

TeamScene::~TeamScene() = default;

// Stores the data through the reference, so the scene's field and the team refer to the same
// record. The team is returned inactive, and the caller has to activate it.
Team* TeamScene::MakeTeam(const std::string& name, Goal* goal, std::shared_ptr<InGameTeamDto>& data) {
    data = MakeTeamData(name);
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetActive(false);
    Team* team = object->AddComponent<Team>();
    scenetest::InitWithPlainRow(*team, 0.5f, data);
    team->SetGoal(goal);
    team->SetPlayerSupportSpots(engine::GameObject::Create(name + " SupportSpots"));
    return team;
}

TeamPlayer& TeamScene::AddPlayer(Team& team, PlayerTypes type, const engine::Vec3& position,
                                 const engine::Vec3& defending, const engine::Vec3& attacking) {
    // The count before adding is both the record index and the name's suffix: the home side's
    // first player is "Home 0", the next "Home 1".
    const int index = static_cast<int>(team.Players.size());
    const std::string name = team.gameObject().name + " " + std::to_string(index);
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetActive(false);
    Player* player = object->AddComponent<Player>();
    player->SetPlayerType(type);
    player->hangiTakim = &team == home ? 0 : 1;
    player->SetTeamGoal(team.Goal());
    // Needs the opponent to be set already, which the constructor sees to.
    player->SetOppGoal(team.Opponent()->Goal());
    object->AddComponent<SupportSpot>();
    if (type == PlayerTypes::InFieldPlayer)
        object->AddComponent<InFieldPlayerFSM>();
    else
        object->AddComponent<GoalKeeperFSM>();
    // Placed before activation, so the player comes alive where the test wants it.
    object->transform().SetPosition(position);
    object->SetActive(true);
    return scenetest::AddTeamPlayer(team, player, name, attacking, defending, index, team.TeamData());
}

SupportSpot* TeamScene::AddSupportSpot(Team& team, const engine::Vec3& position) {
    engine::GameObject* spot = Point(team.gameObject().name + " spot", position);
    // Hanging the spots under the team's parent object lets a test switch them all off at once.
    spot->transform().SetParent(&team.PlayerSupportSpots()->transform());
    return spot->AddComponent<SupportSpot>();
}

void TeamScene::Start() {
    const auto playersOf = [](const Team& team) {
        std::vector<Player*> players;
        for (const auto& teamPlayer : team.Players) players.push_back(teamPlayer->Player);
        return players;
    };
    // Takes a snapshot of both line-ups; a player added later would be missing from these lists.
    scenetest::IntroduceSides(playersOf(*home), playersOf(*away));
    engine::Runtime::Step(1.0f / 60.0f);
}
