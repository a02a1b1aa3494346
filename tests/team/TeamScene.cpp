#include "TeamScene.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "game/data/AttackTactic.h"
#include "game/data/DefendTactic.h"
#include "game/data/InGameTeamDto.h"
#include "game/data/KitDto.h"
#include "game/data/PlayerDto.h"
#include "game/data/TeamDto.h"
#include "match/ai/goalkeeper/GoalKeeperFSM.h"
#include "match/entities/Ball.h"
#include "match/entities/Goal.h"
#include "match/entities/Pitch.h"
#include "match/entities/SupportSpot.h"
#include "match/entities/Team.h"

namespace {

constexpr int kSquadSize = 16;

std::shared_ptr<InGameTeamDto> MakeTeamData(const std::string& name) {
    auto team = std::make_shared<TeamDto>();
    team->SetName(name);
    for (int i = 0; i < kSquadSize; ++i) {
        auto player = std::make_shared<PlayerDto>();
        player->SetFirstname("Player");
        player->SetLastname(std::to_string(i));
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
    auto kit = std::make_shared<KitDto>();
    kit->SetName("Kit");
    kit->SetInFieldPlayerKit("GreyKit");
    kit->SetGoalKeeperKit("GreenKit");
    auto attack = std::make_shared<AttackTactic>();
    auto defend = std::make_shared<DefendTactic>();
    return std::make_shared<InGameTeamDto>(attack, defend, nullptr, kit, team);
}

engine::GameObject* Point(const std::string& name, const engine::Vec3& position) {
    engine::GameObject* point = engine::GameObject::Create(name);
    point->transform().SetPosition(position);
    return point;
}

} // namespace

TeamScene::TeamScene() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string folder = std::string("brennicup-team-") + (info ? info->name() : "scene") + "-" +
                         std::to_string(::getpid());
    for (char& c : folder)
        if (c == '/') c = '_';
    _prefsFolder = std::filesystem::temp_directory_path() / folder;
    std::filesystem::create_directories(_prefsFolder);
    engine::PlayerPrefs::UseFile((_prefsFolder / "prefs.json").string());
    engine::PlayerPrefs::DeleteAll();

    // Each goal faces into the pitch.
    homeGoal = Point("HomeGoal", {0, 0, -45})->AddComponent<Goal>();
    engine::GameObject* awayGoalObject = Point("AwayGoal", {0, 0, 45});
    awayGoalObject->transform().SetRotation(engine::Quaternion::Euler(0, 180, 0));
    awayGoal = awayGoalObject->AddComponent<Goal>();

    ball = engine::GameObject::Create("Ball")->AddComponent<Ball>();

    home = MakeTeam("Home", homeGoal, homeData);
    away = MakeTeam("Away", awayGoal, awayData);
    home->SetOpponent(away);
    away->SetOpponent(home);
    home->gameObject().SetActive(true);
    away->gameObject().SetActive(true);

    engine::GameObject* pitchObject = engine::GameObject::Create("Pitch");
    pitchObject->SetActive(false);
    pitch = pitchObject->AddComponent<Pitch>();
    pitch->SetTeams(home, away);
    pitchObject->SetActive(true);
}

TeamScene::~TeamScene() {
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::UseFile("");
    std::error_code ignored;
    std::filesystem::remove_all(_prefsFolder, ignored);
}

Team* TeamScene::MakeTeam(const std::string& name, Goal* goal, std::shared_ptr<InGameTeamDto>& data) {
    data = MakeTeamData(name);
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetActive(false);
    Team* team = object->AddComponent<Team>();
    team->Init(0.5f, 0.5f, 15.0f, 5.0f, 30.0f, 3.0f, 1.0f, 5.0f, 1.0f, 15.0f, 15.0f, 15.0f, 30.0f, 4.0f, 4.0f, 1.0f,
               0.5f, 30.0f, 0.5f, 3.5f, data);
    team->SetGoal(goal);
    team->SetPlayerSupportSpots(engine::GameObject::Create(name + " SupportSpots"));
    return team;
}

TeamPlayer& TeamScene::AddPlayer(Team& team, PlayerTypes type, const engine::Vec3& position,
                                 const engine::Vec3& defending, const engine::Vec3& attacking) {
    const int index = static_cast<int>(team.Players.size());
    const std::string name = team.gameObject().name + " " + std::to_string(index);
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetActive(false);
    Player* player = object->AddComponent<Player>();
    player->SetPlayerType(type);
    player->hangiTakim = &team == home ? 0 : 1;
    player->SetTeamGoal(team.Goal());
    player->SetOppGoal(team.Opponent()->Goal());
    object->AddComponent<SupportSpot>();
    if (type == PlayerTypes::InFieldPlayer)
        object->AddComponent<InFieldPlayerFSM>();
    else
        object->AddComponent<GoalKeeperFSM>();
    object->transform().SetPosition(position);
    object->SetActive(true);

    engine::Transform& attackingPoint = Point(name + " attacking", attacking)->transform();
    engine::Transform& defendingPoint = Point(name + " defending", defending)->transform();
    engine::Transform& currentPoint = Point(name + " current", defending)->transform();
    engine::Transform& kickOffPoint = Point(name + " kick-off", defending)->transform();
    team.Players.push_back(std::make_unique<TeamPlayer>(
        player, &team, &attackingPoint, &defendingPoint, &currentPoint, &kickOffPoint, team.AiUpdateFrequency(),
        team.DistancePassMax(), team.DistancePassMin(), team.DistanceShotValidMax(), team.DistanceTendGoal(),
        team.DistanceThreatMax(), team.DistanceThreatMin(), team.DistanceThreatTrack(), team.DistanceWonderMax(),
        team.VelocityLongPassArrive(), team.VelocityShortPassArrive(), team.VelocityShotArrive(), team.DiveDistance(),
        team.DiveSpeed(), team.JogSpeed(), team.JumpHeight(), team.Power(), team.Reach(), team.Speed(), index,
        team.PitchRegions(), team.TeamData()));
    return *team.Players.back();
}

SupportSpot* TeamScene::AddSupportSpot(Team& team, const engine::Vec3& position) {
    engine::GameObject* spot = Point(team.gameObject().name + " spot", position);
    spot->transform().SetParent(&team.PlayerSupportSpots()->transform());
    return spot->AddComponent<SupportSpot>();
}

void TeamScene::Start() {
    for (Team* team : {home, away}) {
        std::vector<Player*> members;
        for (const auto& teamPlayer : team->Players) members.push_back(teamPlayer->Player);
        std::vector<Player*> opponents;
        for (const auto& teamPlayer : team->Opponent()->Players) opponents.push_back(teamPlayer->Player);
        for (const auto& teamPlayer : team->Players) {
            teamPlayer->Player->SetTeamMembers(members);
            teamPlayer->Player->SetOppositionMembers(opponents);
        }
    }
    engine::Runtime::Step(1.0f / 60.0f);
}
