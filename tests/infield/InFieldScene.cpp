#include "InFieldScene.h"

#include <unistd.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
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
#include "scenes/GameSetup.h"

namespace infieldtest {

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
    // Short passes only, so a pass in a test is always a ground pass.
    attack->SetLongBallProbability(0.0f);
    attack->SetForwardRunProbability(0.5f);
    auto defend = std::make_shared<DefendTactic>();
    return std::make_shared<InGameTeamDto>(attack, defend, nullptr, kit, team);
}

GameObject* Point(const std::string& name, const Vec3& position, engine::Transform* parent = nullptr) {
    GameObject* point = GameObject::Create(name, parent);
    point->transform().SetPosition(position);
    return point;
}

// A goal on the line z = lineZ facing +z (facing 1) or -z (facing -1), with its mouth and shot target.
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

// A label above the player's head whose root is a child object, as the scene's labels are.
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

void InFieldScene::SetUp() {
    // A test of the built match scene leaves the game's own services running; these scenes bring
    // their own animation and input, and two of each would run every animator and sample input twice.
    if (GameSetup::IsSetUp()) GameSetup::Shutdown();
    engine::Runtime::Reset();
    // A failing hook (a state that throws) and an animator parameter the controller lacks are both
    // reported as warnings; a test of the states expects none.
    engine::Debug::SetSink([this](engine::LogKind kind, const std::string& text) {
        if (kind == engine::LogKind::Warning) warnings.push_back(text);
    });

    // Players read their kit names from the preference store: give each test a store of its own.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string folder = std::string("brennicup-infield-") + (info ? info->name() : "test") + "-" +
                         std::to_string(::getpid());
    for (char& c : folder)
        if (c == '/') c = '_';
    _prefsFolder = std::filesystem::temp_directory_path() / folder;
    std::filesystem::create_directories(_prefsFolder);
    engine::PlayerPrefs::UseFile((_prefsFolder / "prefs.json").string());
    engine::PlayerPrefs::DeleteAll();

    engine::Runtime::AddSystem(&_animation);
    engine::Input::SetMapping(engine::InputMapping::Defaults());
    engine::Input::ResetState();
    _inputSystem = std::make_unique<engine::InputSystem>();
    _inputSystem->AddSource(&input);
    engine::Runtime::AddSystem(_inputSystem.get());

    engine::SceneManager::CreateScene("Test");
    engine::Random::InitState(kSeed);
    engine::LayerMask::SetLayerName(kGroundLayer, "Ground");
    engine::LayerMask::SetLayerName(kPlayerLayer, "Player");
    // Players walk on the ground plane themselves; only the ball rolls on the turf.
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
    home = MakeTeam("Home", homeGoal, _homeData);
    away = MakeTeam("Away", awayGoal, _awayData);
    home->SetOpponent(away);
    away->SetOpponent(home);
    home->gameObject().SetActive(true);
    away->gameObject().SetActive(true);
}

void InFieldScene::TearDown() {
    for (const std::string& warning : warnings) ADD_FAILURE() << "logged: " << warning;
    engine::Runtime::Reset();
    engine::Runtime::RemoveSystem(&_animation);
    _inputSystem->RemoveSource(&input);
    engine::Runtime::RemoveSystem(_inputSystem.get());
    _inputSystem.reset();
    engine::Debug::SetSink(nullptr);
    engine::Physics::IgnoreLayerCollision(kGroundLayer, kPlayerLayer, false);
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::UseFile("");
    std::error_code ignored;
    std::filesystem::remove_all(_prefsFolder, ignored);
}

Team* InFieldScene::MakeTeam(const std::string& name, Goal* goal, std::shared_ptr<InGameTeamDto>& data) {
    data = MakeTeamData(name);
    GameObject* object = GameObject::Create(name);
    object->SetActive(false);
    Team* team = object->AddComponent<Team>();
    // The user team's row of the easy difficulty.
    team->Init(/*aiUpdateFrequency*/ kAiTick, /*tightPressFrequency*/ 0.5f, /*distancePassMax*/ 15.0f,
               /*distancePassMin*/ 5.0f, /*distanceShotValidMax*/ 30.0f, /*distanceTendGoal*/ 3.0f,
               /*distanceThreatMax*/ 1.0f, /*distanceThreatMin*/ 5.0f, /*distanceThreatTrack*/ 1.0f,
               /*distanceWonderMax*/ 15.0f, /*velocityLongPassArrive*/ 15.0f, /*velocityShortPassArrive*/ 15.0f,
               /*velocityShotArrive*/ 30.0f, /*diveSpeed*/ 4.4f, /*jogSpeed*/ 4.2f, /*jumpDistance*/ 1.1f,
               /*jumpHeight*/ 0.55f, /*power*/ 30.0f, /*reach*/ 0.55f, /*speed*/ 6.8f, data);
    team->SetGoal(goal);
    team->SetPlayerSupportSpots(GameObject::Create(name + " SupportSpots"));
    return team;
}

Player* InFieldScene::AddHome(const Vec3& position, PlayerOptions options) {
    options.position = position;
    return AddPlayer(*home, options);
}

Player* InFieldScene::AddAway(const Vec3& position, PlayerOptions options) {
    options.position = position;
    return AddPlayer(*away, options);
}

Player* InFieldScene::AddPlayer(Team& team, const PlayerOptions& options) {
    const int index = static_cast<int>(team.Players.size()) + 1; // entry 0 is the goalkeeper's record
    const std::string name = "InFieldPlayer (" + std::to_string(index) + ")";
    GameObject* object = GameObject::Create(name);
    object->SetActive(false);
    object->layer = kPlayerLayer;
    object->transform().SetPosition(options.position);
    const Vec3 upThePitch{0, 0, &team == home ? 1.0f : -1.0f};
    object->transform().SetRotation(engine::Quaternion::LookRotation(options.facing.value_or(upThePitch)));

    auto* controller = object->AddComponent<engine::CharacterController>();
    controller->SetRadius(0.4f);
    controller->SetHeight(1.8f);
    controller->SetCenter({0.0f, 0.9f, 0.0f});
    object->AddComponent<RPGMovement>();
    Player* player = object->AddComponent<Player>();
    player->SetPlayerType(PlayerTypes::InFieldPlayer);
    player->hangiTakim = &team == home ? 0 : 1;
    player->SetIsUserControlled(team.IsUserControlled());
    player->SetTeamGoal(team.Goal());
    player->SetOppGoal(team.Opponent()->Goal());
    player->SetPlayerControlInfoWidget(MakeLabel("ControlInfo", *object));
    player->SetPlayerDirectionInfoWidget(MakeLabel("DirectionInfo", *object));
    player->SetPlayerHealthInfoWidget(MakeLabel("HealthInfo", *object));
    player->SetPlayerNameInfoWidget(MakeLabel("NameInfo", *object));
    object->AddComponent<SupportSpot>();
    object->AddComponent<InFieldPlayerFSM>();
    if (options.withAnimator) {
        player->SetAnimator(object->AddComponent<engine::Animator>(PlayerController()));
        object->AddComponent<PlayerAnimationEvents>();
    }
    object->SetActive(true);

    std::shared_ptr<InGameTeamDto>& data = &team == home ? _homeData : _awayData;
    data->Players()[static_cast<std::size_t>(index)]->SetSpeed(options.speedRating);
    const Vec3 homeSpot = options.home.value_or(options.position);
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
    (&team == home ? homePlayers : awayPlayers).push_back(player);
    return player;
}

void InFieldScene::Start() {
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

void InFieldScene::StartAndWait() {
    Start();
    for (Player* p : homePlayers) p->Invoke_OnInstructedToWait();
    for (Player* p : awayPlayers) p->Invoke_OnInstructedToWait();
}

void InFieldScene::Frames(int count) {
    for (int i = 0; i < count; ++i) engine::Runtime::Step(kFrame);
}

std::string InFieldScene::StateOf(const Player* player) {
    const IState* state = Machine(player).CurrentState();
    return state ? state->StateName() : std::string("(none)");
}

void InFieldScene::PlaceBall(const Vec3& position) {
    ball->SetNormalizedPosition(position);
    ball->transform().SetPosition({position.x, 0.11f, position.z});
    ball->Trap();
}

bool InFieldScene::IsShown(const PlayerInfoWidget* widget) {
    return widget && widget->Root() && widget->Root()->activeSelf();
}

} // namespace infieldtest
