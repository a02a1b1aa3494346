#include "SetPieceScene.h"

#include <unistd.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/data/AttackTactic.h"
#include "game/data/DefendTactic.h"
#include "game/data/InGamePlayerDto.h"
#include "game/data/InGameTeamDto.h"
#include "game/data/KitDto.h"
#include "game/data/PlayerDto.h"
#include "game/data/TeamDto.h"
#include "match/animation/MatchAnimationBehaviours.h"
#include "match/entities/Ball.h"
#include "match/entities/Goal.h"
#include "match/entities/GoalMouth.h"
#include "match/entities/PlayerAnimationEvents.h"
#include "match/entities/PlayerInfoWidget.h"
#include "match/entities/RPGMovement.h"
#include "match/entities/SupportSpot.h"
#include "match/entities/Team.h"
#include "match/entities/TeamPlayer.h"
#include "scenes/RegionMesh.h"

namespace setpiecetest {

namespace {

using engine::GameObject;
using engine::Vec3;

constexpr int kSquadSize = 16;
constexpr float kGoalHalfWidth = 3.66f;
constexpr float kGoalHeight = 2.44f;
constexpr std::uint32_t kSeed = 20240611u;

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
    attack->SetLongBallProbability(0.0f);
    attack->SetForwardRunProbability(0.5f);
    auto defend = std::make_shared<DefendTactic>();
    return std::make_shared<InGameTeamDto>(attack, defend, nullptr, kit, team);
}

GameObject* Point(const std::string& name, const Vec3& localPosition, engine::Transform* parent = nullptr) {
    GameObject* point = GameObject::Create(name, parent);
    point->transform().SetLocalPosition(localPosition);
    return point;
}

Goal* MakeGoal(const std::string& name, float lineZ, float facing) {
    GameObject* object = GameObject::Create(name);
    object->SetActive(false);
    object->transform().SetPosition({0, 0, lineZ});
    object->transform().SetRotation(engine::Quaternion::LookRotation({0, 0, facing}));
    auto corner = [&](const char* cornerName, float x, float y) {
        GameObject* point = GameObject::Create(cornerName, &object->transform());
        point->transform().SetLocalPosition({x, y, 0});
        return &point->transform();
    };
    Goal* goal = object->AddComponent<Goal>();
    goal->SetGoalMouth(GoalMouth(corner("BottomLeft", -kGoalHalfWidth, 0), corner("BottomRight", kGoalHalfWidth, 0),
                                 corner("TopLeft", -kGoalHalfWidth, kGoalHeight),
                                 corner("TopRight", kGoalHalfWidth, kGoalHeight)));
    goal->SetGoalLineReference(&object->transform());
    goal->SetShotTargetReferencePoint(corner("ShotTarget", 0, 0));
    object->SetActive(true);
    return goal;
}

// A corner-kick region of the team: a grid of vertices in the team's frame (forward is up the pitch).
GameObject* MakeRegion(const std::string& name, engine::Transform& team, const Vec3& centre,
                       std::initializer_list<float> columns, std::initializer_list<float> rows) {
    GameObject* object = Point(name, centre, &team);
    auto* mesh = object->AddComponent<RegionMesh>();
    for (float z : rows)
        for (float x : columns) mesh->vertices.push_back({x, 0.0f, z});
    return object;
}

PlayerInfoWidget* MakeLabel(const std::string& name, GameObject& player) {
    GameObject* object = GameObject::Create(name, &player.transform());
    object->transform().SetLocalPosition({0, 2.2f, 0});
    PlayerInfoWidget* widget = object->AddComponent<PlayerInfoWidget>();
    GameObject* root = GameObject::Create(name + " Root", &object->transform());
    widget->SetRoot(root);
    return widget;
}

std::shared_ptr<const engine::AnimatorController> PlayerController() {
    static std::shared_ptr<const engine::AnimatorController> controller = [] {
        RegisterMatchAnimationBehaviours();
        return engine::AnimatorController::LoadFromFile(std::string(BRENNICUP_DATA_DIR) +
                                                        "/animators/InFieldPlayer.json");
    }();
    return controller;
}

} // namespace

void SetPieceScene::SetUp() {
    engine::Runtime::Reset();
    engine::Debug::SetSink([this](engine::LogKind kind, const std::string& text) {
        if (kind == engine::LogKind::Warning) warnings.push_back(text);
    });

    // Players read their kit names from the preference store: give each test a store of its own.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string folder = std::string("brennicup-setpiece-") + (info ? info->name() : "test") + "-" +
                         std::to_string(::getpid());
    for (char& c : folder)
        if (c == '/') c = '_';
    _prefsFolder = std::filesystem::temp_directory_path() / folder;
    std::filesystem::create_directories(_prefsFolder);
    engine::PlayerPrefs::UseFile((_prefsFolder / "prefs.json").string());
    engine::PlayerPrefs::DeleteAll();

    engine::Runtime::AddSystem(&_animation);
    engine::SceneManager::CreateScene("Test");
    engine::Random::InitState(kSeed);
    engine::LayerMask::SetLayerName(kGroundLayer, "Ground");
    engine::LayerMask::SetLayerName(kPlayerLayer, "Player");
    engine::Physics::IgnoreLayerCollision(kGroundLayer, kPlayerLayer);

    GameObject* ground = GameObject::Create("Ground");
    ground->layer = kGroundLayer;
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({80, 1, 120});

    GameObject* ballObject = GameObject::Create("Ball");
    ballObject->SetActive(false);
    ballObject->tag = "Ball";
    ballObject->transform().SetPosition({0, 0.11f, 0});
    ballObject->AddComponent<engine::Rigidbody>()->SetMass(0.43f);
    ballObject->AddComponent<engine::SphereCollider>()->SetRadius(0.11f);
    ball = ballObject->AddComponent<Ball>();
    ball->SetGroundMaskName("Ground");
    ballObject->SetActive(true);

    homeGoal = MakeGoal("HomeGoal", -45.0f, 1.0f);
    awayGoal = MakeGoal("AwayGoal", 45.0f, -1.0f);
    home = MakeTeam("Home", homeGoal, 1.0f, _homeData);
    away = MakeTeam("Away", awayGoal, -1.0f, _awayData);
    home->SetOpponent(away);
    away->SetOpponent(home);
    home->gameObject().SetActive(true);
    away->gameObject().SetActive(true);
}

void SetPieceScene::TearDown() {
    for (const std::string& warning : warnings) ADD_FAILURE() << "logged: " << warning;
    engine::Runtime::Reset();
    engine::Runtime::RemoveSystem(&_animation);
    engine::Debug::SetSink(nullptr);
    engine::Physics::IgnoreLayerCollision(kGroundLayer, kPlayerLayer, false);
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::UseFile("");
    std::error_code ignored;
    std::filesystem::remove_all(_prefsFolder, ignored);
}

Team* SetPieceScene::MakeTeam(const std::string& name, Goal* goal, float facing,
                              std::shared_ptr<InGameTeamDto>& data) {
    data = MakeTeamData(name);
    GameObject* object = GameObject::Create(name);
    object->SetActive(false);
    object->transform().SetRotation(engine::Quaternion::LookRotation({0, 0, facing}));
    Team* team = object->AddComponent<Team>();
    team->Init(/*aiUpdateFrequency*/ kAiTick, /*tightPressFrequency*/ 0.5f, /*distancePassMax*/ 15.0f,
               /*distancePassMin*/ 5.0f, /*distanceShotValidMax*/ 30.0f, /*distanceTendGoal*/ 3.0f,
               /*distanceThreatMax*/ 1.0f, /*distanceThreatMin*/ 5.0f, /*distanceThreatTrack*/ 1.0f,
               /*distanceWonderMax*/ 15.0f, /*velocityLongPassArrive*/ 15.0f, /*velocityShortPassArrive*/ 15.0f,
               /*velocityShotArrive*/ 30.0f, /*diveSpeed*/ 4.4f, /*jogSpeed*/ 4.2f, /*jumpDistance*/ 1.1f,
               /*jumpHeight*/ 0.55f, /*power*/ 30.0f, /*reach*/ 0.55f, /*speed*/ 6.8f, data);
    team->SetGoal(goal);
    team->SetPlayerSupportSpots(GameObject::Create(name + " SupportSpots"));

    // The attackers gather 4 to 10 in front of the goal they attack; the defenders hold the middle.
    PitchRegions regions;
    regions.CornerKickSupportRegion =
        MakeRegion(name + " CornerKickSupportRegion", object->transform(), {0, 0, 38}, {-12, -6, 0, 6, 12}, {-3, 0, 3});
    regions.CornerKickDefendRegion =
        MakeRegion(name + " CornerKickDefendRegion", object->transform(), {0, 0, -8}, {-20, -10, 0, 10, 20}, {-4, 4});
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
    const int index = static_cast<int>(team.Players.size()) + 1; // entry 0 is the goalkeeper's record
    const std::string name = "InFieldPlayer (" + std::to_string(index) + ")";
    GameObject* object = GameObject::Create(name);
    object->SetActive(false);
    object->layer = kPlayerLayer;
    object->transform().SetPosition(position);
    const Vec3 upThePitch{0, 0, isHome ? 1.0f : -1.0f};
    object->transform().SetRotation(engine::Quaternion::LookRotation(options.facing.value_or(upThePitch)));

    auto* controller = object->AddComponent<engine::CharacterController>();
    controller->SetRadius(0.4f);
    controller->SetHeight(1.8f);
    controller->SetCenter({0.0f, 0.9f, 0.0f});
    object->AddComponent<RPGMovement>();
    Player* player = object->AddComponent<Player>();
    player->SetPlayerType(PlayerTypes::InFieldPlayer);
    player->hangiTakim = isHome ? 0 : 1;
    player->SetTeamGoal(team.Goal());
    player->SetOppGoal(team.Opponent()->Goal());
    player->SetPlayerControlInfoWidget(MakeLabel("ControlInfo", *object));
    player->SetPlayerDirectionInfoWidget(MakeLabel("DirectionInfo", *object));
    player->SetPlayerHealthInfoWidget(MakeLabel("HealthInfo", *object));
    player->SetPlayerNameInfoWidget(MakeLabel("NameInfo", *object));
    player->SetBallTopPosition(&Point("BallTopPosition", {0.0f, 2.05f, 0.05f}, &object->transform())->transform());
    player->SetBallLeftHand(&Point("BallLeftHand", {-0.22f, 1.05f, 0.3f}, &object->transform())->transform());
    player->SetBallRightHand(&Point("BallRightHand", {0.22f, 1.05f, 0.3f}, &object->transform())->transform());
    object->AddComponent<SupportSpot>();
    object->AddComponent<InFieldPlayerFSM>();
    if (options.withAnimator) {
        player->SetAnimator(object->AddComponent<engine::Animator>(PlayerController()));
        object->AddComponent<PlayerAnimationEvents>();
    }
    object->SetActive(true);

    std::shared_ptr<InGameTeamDto>& data = isHome ? _homeData : _awayData;
    data->Players()[static_cast<std::size_t>(index)]->SetCanJoinCornerKick(options.canJoinCornerKick);
    const Vec3 homeSpot = options.home.value_or(position);
    engine::Transform& attacking = Point(name + " attacking", homeSpot)->transform();
    engine::Transform& defending = Point(name + " defending", homeSpot)->transform();
    engine::Transform& current = Point(name + " current", homeSpot)->transform();
    engine::Transform& kickOff = Point(name + " kick-off", homeSpot)->transform();
    team.Players.push_back(std::make_unique<TeamPlayer>(
        player, &team, &attacking, &defending, &current, &kickOff, team.AiUpdateFrequency(), team.DistancePassMax(),
        team.DistancePassMin(), team.DistanceShotValidMax(), team.DistanceTendGoal(), team.DistanceThreatMax(),
        team.DistanceThreatMin(), team.DistanceThreatTrack(), team.DistanceWonderMax(), team.VelocityLongPassArrive(),
        team.VelocityShortPassArrive(), team.VelocityShotArrive(), team.DiveDistance(), team.DiveSpeed(),
        team.JogSpeed(), team.JumpHeight(), team.Power(), team.Reach(), team.Speed(), index, team.PitchRegions(),
        data));
    player->baslangicPos1 = position;
    (isHome ? homePlayers : awayPlayers).push_back(player);
    return player;
}

void SetPieceScene::Start() {
    for (Player* p : homePlayers) {
        p->SetTeamMembers(homePlayers);
        p->SetOppositionMembers(awayPlayers);
    }
    for (Player* p : awayPlayers) {
        p->SetTeamMembers(awayPlayers);
        p->SetOppositionMembers(homePlayers);
    }
    Frames(1);
}

void SetPieceScene::StartAndWait() {
    Start();
    for (Player* p : homePlayers) p->Invoke_OnInstructedToWait();
    for (Player* p : awayPlayers) p->Invoke_OnInstructedToWait();
}

void SetPieceScene::Frames(int count) {
    for (int i = 0; i < count; ++i) engine::Runtime::Step(kFrame);
}

std::string SetPieceScene::StateOf(const Player* player) {
    const IState* state = Machine(player).CurrentState();
    return state ? state->StateName() : std::string("(none)");
}

void SetPieceScene::PlaceBall(const Vec3& position) {
    ball->CurrentOwner = nullptr;
    if (ball->Rigidbody) ball->Rigidbody->SetIsKinematic(false);
    ball->transform().SetPosition({position.x, 0.11f, position.z});
    ball->Trap();
}

void SetPieceScene::GiveBallTo(Player& player) {
    player.PlaceBallInfronOfMe();
    ball->Trap();
    ball->CurrentOwner = &player;
    ball->OwnerWithLastTouch = &player;
    if (ball->Rigidbody) ball->Rigidbody->SetIsKinematic(true);
    if (Team* team = player.Team()) team->ControllingPlayer = &player;
}

bool SetPieceScene::IsShown(const PlayerInfoWidget* widget) {
    return widget && widget->Root() && widget->Root()->activeSelf();
}

} // namespace setpiecetest
