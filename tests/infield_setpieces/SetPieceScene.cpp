/*
 * Builds the pitch and two teams, then adds players, support spots and the ball on request. SetUp
 * creates both sides through MakeTeam, so home and away must exist before AddHome or AddAway sends
 * a player through the shared AddPlayer. The link between a player and his squad record is the
 * index worked out there from the team's current size. PlaceBall and GiveBallTo are the two
 * opposite ball states: free and movable by physics, or owned and kinematic.
 */
#include "SetPieceScene.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/data/InGamePlayerDto.h"
#include "game/data/InGameTeamDto.h"
#include "game/data/PlayerDto.h"
#include "game/data/TeamDto.h"
#include "match/entities/Ball.h"
#include "match/entities/Goal.h"
#include "match/entities/PitchRegions.h"
#include "match/entities/SupportSpot.h"
#include "match/entities/Team.h"
#include "match/entities/TeamPlayer.h"
#include "support/InFieldPlayerObject.h"
#include "support/SceneObjects.h"
#include "support/TestTeamData.h"
#include "support/TestTeams.h"
#include "support/WarningCollector.h"

namespace setpiecetest {

namespace {

using engine::GameObject;
using engine::Vec3;
using scenetest::Point;

constexpr int kSquadSize = 16;
constexpr std::uint32_t kSeed = 20240611u;

} // namespace

// The order matters: the runtime is cleared before anything registers with it, the seed is set
// before the pitch and teams are built, and MakeTeam takes the goals, so the pitch precedes it.
// Pairing needs both teams.
void SetPieceScene::SetUp() {
    engine::Runtime::Reset();
    scenetest::CollectWarnings(warnings);
    _prefs.emplace("brennicup-setpiece");

    engine::Runtime::AddSystem(&_animation);
    engine::SceneManager::CreateScene("Test");
    engine::Random::InitState(kSeed);
    BuildPitch();
    home = MakeTeam("Home", homeGoal, 1.0f, _homeData);
    away = MakeTeam("Away", awayGoal, -1.0f, _awayData);
    PairTeams();
}

// The animation system is a member registered by pointer, so it has to leave the runtime before
// this fixture is destroyed. Warnings are reported before the scene is torn down.
void SetPieceScene::TearDown() {
    ReportWarnings();
    engine::Runtime::Reset();
    engine::Runtime::RemoveSystem(&_animation);
    engine::Debug::SetSink(nullptr);
    scenetest::ForgetGroundAndPlayerLayers();
    _prefs.reset();
}

Team* SetPieceScene::MakeTeam(const std::string& name, Goal* goal, float facing,
                              std::shared_ptr<InGameTeamDto>& data) {
    data = scenetest::MakeShortPassingTeamData(name, kSquadSize);
    GameObject* object = GameObject::Create(name);
    object->SetActive(false);
    // Turning the away team's object to face -z lets both sides share the same region offsets: 38
    // ahead is z = 38 for home and z = -38 for away.
    object->transform().SetRotation(engine::Quaternion::LookRotation({0, 0, facing}));
    Team* team = object->AddComponent<Team>();
    scenetest::InitWithEasyUserRow(*team, kAiTick, data);
    team->SetGoal(goal);
    // This parent is created at the root, not under the team's inactive object, so the spots
    // beneath it stay active.
    team->SetPlayerSupportSpots(GameObject::Create(name + " SupportSpots"));

    // The attackers gather 4 to 10 in front of the goal they attack; the defenders hold the middle.
    PitchRegions regions;
    // With the goal line at 45, a centre 38 ahead is 7 short of it, and rows at -3 and 3 give the
    // 10 and 4.
    regions.CornerKickSupportRegion = scenetest::MakeRegion(name + " CornerKickSupportRegion", object->transform(),
                                                            {0, 0, 38}, {-12, -6, 0, 6, 12}, {-3, 0, 3});
    regions.CornerKickDefendRegion = scenetest::MakeRegion(name + " CornerKickDefendRegion", object->transform(),
                                                           {0, 0, -8}, {-20, -10, 0, 10, 20}, {-4, 4});
    team->SetPitchRegions(regions);
    return team;
}

SupportSpot* SetPieceScene::AddSupportSpot(Team& team, const Vec3& position) {
    GameObject* object = GameObject::Create("SupportSpot", &team.PlayerSupportSpots()->transform());
    object->transform().SetPosition(position);
    return object->AddComponent<SupportSpot>();
}

Player* SetPieceScene::AddHome(const Vec3& position, PlayerOptions options) {
    return AddPlayer(*home, position, options);
}

Player* SetPieceScene::AddAway(const Vec3& position, PlayerOptions options) {
    return AddPlayer(*away, position, options);
}

Player* SetPieceScene::AddPlayer(Team& team, const Vec3& position, const PlayerOptions& options) {
    const bool isHome = &team == home;
    // The count grows as AddTeamPlayer registers players, so the first gets 1 and the second 2.
    // The index must stay inside the squad data, which is asked for with kSquadSize entries.
    const int index = static_cast<int>(team.Players.size()) + 1; // entry 0 is the goalkeeper's record
    const std::string name = "InFieldPlayer (" + std::to_string(index) + ")";
    const Vec3 upThePitch{0, 0, isHome ? 1.0f : -1.0f};
    Player* player =
        scenetest::StartInFieldPlayer(name, team, isHome ? 0 : 1, position, options.facing.value_or(upThePitch));
    // Where a thrower holds the ball over his head, and where his hands carry it.
    engine::Transform* body = &player->transform();
    player->SetBallTopPosition(&Point("BallTopPosition", body, {0.0f, 2.05f, 0.05f})->transform());
    player->SetBallLeftHand(&Point("BallLeftHand", body, {-0.22f, 1.05f, 0.3f})->transform());
    player->SetBallRightHand(&Point("BallRightHand", body, {0.22f, 1.05f, 0.3f})->transform());
    scenetest::FinishInFieldPlayer(*player, options.withAnimator);

    std::shared_ptr<InGameTeamDto>& data = isHome ? _homeData : _awayData;
    data->Players()[static_cast<std::size_t>(index)]->SetCanJoinCornerKick(options.canJoinCornerKick);
    const Vec3 homeSpot = options.home.value_or(position);
    scenetest::AddTeamPlayer(team, player, name, homeSpot, homeSpot, index, data);
    // Takes the place he was put down, even when the options give a different home.
    player->baslangicPos1 = position;
    (isHome ? homePlayers : awayPlayers).push_back(player);
    return player;
}

void SetPieceScene::PlaceBall(const Vec3& position) {
    ball->CurrentOwner = nullptr;
    if (ball->Rigidbody) ball->Rigidbody->SetIsKinematic(false);
    // The height passed in is ignored; the ball's centre goes to 0.11.
    ball->transform().SetPosition({position.x, 0.11f, position.z});
    ball->Trap();
}

void SetPieceScene::GiveBallTo(Player& player) {
    player.PlaceBallInfronOfMe();
    ball->Trap();
    ball->CurrentOwner = &player;
    ball->OwnerWithLastTouch = &player;
    // Kinematic while held, so physics does not carry the ball off; PlaceBall undoes this.
    if (ball->Rigidbody) ball->Rigidbody->SetIsKinematic(true);
    if (Team* team = player.Team()) team->ControllingPlayer = &player;
}

} // namespace setpiecetest
